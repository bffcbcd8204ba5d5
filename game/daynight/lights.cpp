/*
 * Controls the brightness of lights in three ways. Light2DSmoothSwitcher fades a light toward a
 * target alpha in a routine; Light2DDayNightController listens for the time of day and changes the
 * brightness that switcher uses when on. Light2DVibration works by itself, moving its light toward
 * a new random brightness again and again.
 */
#include "game/daynight/lights.h"

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/daynight/day_night_controller.h"

namespace dollhouse {

void Light2DSmoothSwitcher::Describe(Class<Light2DSmoothSwitcher>& type) {
    type.Field("_light", &Light2DSmoothSwitcher::_light)
        .Field("_switchDuration", &Light2DSmoothSwitcher::_switchDuration)
        .Field("_lightOnAlpha", &Light2DSmoothSwitcher::_lightOnAlpha)
        .Operation("SmoothOn", &Light2DSmoothSwitcher::SmoothOn)
        .Operation("SmoothOff", &Light2DSmoothSwitcher::SmoothOff);
}

void Light2DSmoothSwitcher::SetLightOnAlpha(float alpha) {
    _lightOnAlpha = alpha;
    // Tests the target, not the current alpha: a light still fading out has a target of 0 and goes
    // on to dark, and the new brightness waits for the next SmoothOn().
    if (_targetValue > 0) SmoothOn();
}

void Light2DSmoothSwitcher::FadeTo(float alpha) {
    // Two fades would both set the alpha each frame, so the old one is stopped. The new one starts
    // from the current alpha, so turning back halfway causes no jump.
    StopAllRoutines();
    _targetValue = alpha;
    StartRoutine(Fade(_light->Alpha(), _switchDuration));
}

Routine Light2DSmoothSwitcher::Fade(float from, float duration) {
    // With a duration of 0 the loop is skipped, so nothing is divided by zero and the target is
    // set at once.
    for (float remaining = duration; remaining > 0;) {
        remaining -= Time::Delta();
        // With 0.35 seconds in all and 0.07 gone, the progress is 0.2, so a fade from 0 to 1 is at
        // 0.2.
        _light->SetAlpha(Lerp(from, _targetValue, 1 - remaining / duration));
        co_await NextFrame();
    }
    // The last step seldom lands exactly on the duration, so the target is set outright.
    _light->SetAlpha(_targetValue);
}

void Light2DDayNightController::Describe(Class<Light2DDayNightController>& type) {
    type.Field("_lightSwitcher", &Light2DDayNightController::_lightSwitcher)
        .Field("_dayAlpha", &Light2DDayNightController::_dayAlpha)
        .Field("_nightAlpha", &Light2DDayNightController::_nightAlpha);
}

void Light2DDayNightController::Start() {
    const Ref<DayNightController> controller = DayNightController::Instance();
    controller->Join({this, &Light2DDayNightController::Apply});
    Apply(controller->IsDay());
}

void Light2DVibration::Describe(Class<Light2DVibration>& type) {
    type.Field("_light", &Light2DVibration::_light)
        .Field("_brightness", &Light2DVibration::_brightness)
        .Field("_lightTimeChangeInterval", &Light2DVibration::_lightTimeChangeInterval)
        .Field("_lightBrightnessInterval", &Light2DVibration::_lightBrightnessInterval);
}

void Light2DVibration::Start() {
    if (!_light) _light = GetComponent<Light2D>();
}

void Light2DVibration::Update() {
    if (!_light || !_light->IsEnabled()) return;
    if (_curentLightInterval < 1) {
        _curentLightInterval += Time::Delta() / _lightTimeChangeInterval;
        // Starts from the current alpha rather than a stored one, so the steps grow: at 0.02
        // seconds a frame and an interval of 0.1, the first covers 20% of the gap and the second
        // 40% of what is left.
        _light->SetAlpha(Lerp(_light->Alpha(), _targetLightBrightness, _curentLightInterval));
    } else {
        _curentLightInterval = 0;
        // With the default values the target lies between 0.425 and 0.575. The light itself stays
        // still for this frame.
        _targetLightBrightness =
            Random::Range(_brightness - _lightBrightnessInterval, _brightness + _lightBrightnessInterval);
    }
}

}  // namespace dollhouse
