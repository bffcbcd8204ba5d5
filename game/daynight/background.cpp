/*
 * Moves the scenery between its day and night looks. A press of the button goes to
 * DayNightController, which flips its state and raises an event; that event comes back to Turn(),
 * which starts the tweens. When the sun and moon have finished turning, Show() sets the exact
 * final look and clears _inProcess, the flag that keeps a second turn from starting meanwhile.
 * Show() also sets the look at once, at the start and for the fast setters.
 */
#include "game/daynight/background.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "game/daynight/day_night_controller.h"

namespace dollhouse {

namespace {

constexpr float TurnSeconds = 3;
constexpr float HalfTurnSeconds = TurnSeconds / 2;

// White leaves a sprite's own colors as they are, so just the alpha decides whether it is seen.
Color Shown(bool shown) {
    return Color::White().WithAlpha(shown ? 1 : 0);
}

Tween TintMaterial(Ref<SpriteRenderer> renderer, Color end, float seconds) {
    return Tweens::Property(renderer, &Renderer::MaterialColor, &Renderer::SetMaterialColor, end, seconds);
}

}  // namespace

void DayNightBackgroundController::Describe(Class<DayNightBackgroundController>& type) {
    type.Field("_sky", &DayNightBackgroundController::_sky)
        .Field("_shineRoot", &DayNightBackgroundController::_shineRoot)
        .Field("_dayColor", &DayNightBackgroundController::_dayColor)
        .Field("_nightColor", &DayNightBackgroundController::_nightColor)
        .Field("_rObject", &DayNightBackgroundController::_rObject)
        .Field("_rObjectNightColor", &DayNightBackgroundController::_rObjectNightColor)
        .Field("_nightObjectsOnly", &DayNightBackgroundController::_nightObjectsOnly)
        .Field("_dayObjectsOnly", &DayNightBackgroundController::_dayObjectsOnly)
        .Field("_ambient", &DayNightBackgroundController::_ambient)
        .Field("_ambientNightColor", &DayNightBackgroundController::_ambientNightColor)
        .Operation("SwitchDayTime", &DayNightBackgroundController::SwitchDayTime)
        .Operation("SetDay", &DayNightBackgroundController::SetDay)
        .Operation("SetNight", &DayNightBackgroundController::SetNight)
        .Operation("SetDayFast", &DayNightBackgroundController::SetDayFast)
        .Operation("SetNightFast", &DayNightBackgroundController::SetNightFast);
}

void DayNightBackgroundController::Start() {
    // Joining comes with no call for the current state, so the look is set separately on the next
    // line.
    DayNightController::Instance()->Join({this, &DayNightBackgroundController::Turn});
    Show(IsDay());
}

void DayNightBackgroundController::SwitchDayTime() {
    const Ref<DayNightController> controller = DayNightController::Instance();
    // Checked before the controller flips: Turn() ignores events during a turn, so a flip made
    // then would leave the controller saying night while the scenery shows day.
    if (controller && !_inProcess) controller->SwitchayState();
}

bool DayNightBackgroundController::IsDay() const {
    return DayNightController::Instance()->IsDay();
}

// Runs on the controller's event, and also directly from SetDay() and SetNight(), which don't
// touch the controller's state.
void DayNightBackgroundController::Turn(bool day) {
    if (_inProcess) return;
    _inProcess = true;

    if (_shineRoot) {
        // Night lies at -180 degrees here and at 180 in Show(). Both are the same orientation, so
        // the change can't be seen, and the next turn goes from 180 down to 0, carrying on in the
        // same direction.
        Tweens::LocalRotate(_shineRoot, day ? 0 : -180, TurnSeconds)
            .SetEase(Ease::InOutQuad)
            .OnComplete({this, [this, day] { Show(day); }});
    }
    if (_sky) Tweens::Tint(_sky, day ? _dayColor : _nightColor, TurnSeconds).SetEase(Ease::InOutQuad);
    if (_ambient)
        Tweens::Tint(_ambient, day ? Color::White() : _ambientNightColor, TurnSeconds).SetEase(Ease::InOutQuad);
    for (const auto& renderer : _rObject) {
        if (renderer) TintMaterial(renderer, day ? Color::White() : _rObjectNightColor, TurnSeconds);
    }
    for (const auto& renderer : _dayObjectsOnly) {
        if (!renderer) continue;
        // On the way to day this fade waits 1.5 seconds and then takes 3, so it outlasts the turn
        // by 1.5 seconds. A turn to night begun in that time must end it, or two fades would set
        // the same color.
        Tweens::Kill(renderer);
        Tweens::Tint(renderer, Shown(day), day ? TurnSeconds : HalfTurnSeconds).SetDelay(day ? HalfTurnSeconds : 0);
    }
    // Night objects are gone in the first half of a turn to day and come in during the second half
    // of a turn to night, from 1.5 to 3 seconds.
    for (const auto& renderer : _nightObjectsOnly) {
        if (renderer) TintMaterial(renderer, Shown(!day), HalfTurnSeconds).SetDelay(day ? 0 : HalfTurnSeconds);
    }
}

void DayNightBackgroundController::Show(bool day) {
    _inProcess = false;
    if (_sky) _sky->SetColor(day ? _dayColor : _nightColor);
    if (_ambient) _ambient->SetColor(day ? Color::White() : _ambientNightColor);
    if (_shineRoot) _shineRoot->SetLocalRotation(day ? 0 : 180);
    for (const auto& renderer : _rObject) {
        if (renderer) renderer->SetMaterialColor(day ? Color::White() : _rObjectNightColor);
    }
    for (const auto& renderer : _dayObjectsOnly) {
        if (renderer) renderer->SetColor(Shown(day));
    }
    // These are faded through the material color in Turn(), so it must be set here too; the day
    // objects use the sprite color in both places.
    for (const auto& renderer : _nightObjectsOnly) {
        if (renderer) renderer->SetMaterialColor(Shown(!day));
    }
}

}  // namespace dollhouse
