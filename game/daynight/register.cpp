/*
 * Enters the components for the time of day, the background, the outdoor sound and the lights in
 * the registry.
 */
#include "game/daynight/register.h"

#include "engine/assets/registry.h"
#include "game/daynight/background.h"
#include "game/daynight/day_night_controller.h"
#include "game/daynight/lights.h"
#include "game/daynight/outside_sound.h"

namespace dollhouse {

// Each name is a string beside its type, so a renamed class keeps its old registered name until
// the string is changed too.
void RegisterDayNight(Registry& registry) {
    registry.Add<DayNightController>("DayNightController")
        .Add<DayNightDetector>("DayNightDetector")
        .Add<DayNightBackgroundController>("DayNightBackgroundController")
        .Add<DayNightOutsideSound>("DayNightOutsideSound")
        .Add<Light2DSmoothSwitcher>("Light2DSmoothSwitcher")
        .Add<Light2DDayNightController>("Light2DDayNightController")
        .Add<Light2DVibration>("Light2DVibration");
}

}  // namespace dollhouse
