/*
 * Adds the gate, language and scene music components to the registry, each under a string equal to
 * its class name. A component whose type is renamed keeps its registered name only if the string
 * is left alone.
 */
#include "game/gates/register.h"

#include "engine/assets/registry.h"
#include "game/gates/audio_controller.h"
#include "game/gates/code_checkers.h"
#include "game/gates/code_panel.h"
#include "game/gates/language_switches.h"

namespace dollhouse {

void RegisterGates(Registry& registry) {
    registry.Add<MathCodeChacker>("MathCodeChacker")
        .Add<GrowCodeChecker>("GrowCodeChecker")
        .Add<CodePanelUI>("CodePanelUI")
        .Add<LanguageGOSetter>("LanguageGOSetter")
        .Add<LocalizationImages>("LocalizationImages")
        .Add<LocalizedQualityMenu>("LocalizedQualityMenu")
        .Add<SceneMusic>("SceneMusic");
}

}  // namespace dollhouse
