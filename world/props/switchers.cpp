/*
 * Gives items an on and off state, and some of them a light that follows it. The laptop and the
 * lamp each make their light the first time they go on, then keep it and only enable or disable
 * it. The laptop hooks into the SetOn and SetOff pair of its base, while the lamp does everything
 * in SetPropsState and flickers in Update.
 */
#include "world/props/switchers.h"

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/light.h"

namespace dollhouse {
namespace {

// Size, colour and alpha are passed only here, so later changes to the item's fields do not reach
// a light that exists.
Ref<Light2D> MakeLight(const Component& item, Vec2 pivot, float size, Color color, float alpha) {
    const auto light = SceneObject::Create("Light", item.GetTransform())->AddComponent<Light2D>();
    light->GetTransform()->SetLocalPosition({pivot, 0});
    light->SetSize(size);
    light->SetColor(color);
    light->SetAlpha(alpha);
    return light;
}

}  // namespace

void QvPropsDataSwitcher::Describe(Class<QvPropsDataSwitcher>& type) {
    DescribeSwitch(type);
}

void QvPropsDataFireExt::Release(Ref<Object> sender, const EventArgs* args) {
    QvPropsData::Release(sender, args);
    // Comes after the base release, which therefore still runs with the item in its earlier state.
    SetOff();
}

void QvPropsLaptop::Describe(Class<QvPropsLaptop>& type) {
    type.Field("_lightSize", &QvPropsLaptop::_lightSize)
        .Field("_lightColor", &QvPropsLaptop::_lightColor)
        .Field("_lightPivot", &QvPropsLaptop::_lightPivot)
        .Field("_brightness", &QvPropsLaptop::_brightness)
        .Field("_lightShape", &QvPropsLaptop::_lightShape);
}

void QvPropsLaptop::SetOn() {
    QvPropsDataSwitcher::SetOn();
    if (!_light) _light = MakeLight(*this, _lightPivot, _lightSize, _lightColor, _brightness);
    // Set at every switching on, unlike the values given to MakeLight.
    _light->SetSprite(_lightShape);
    _light->SetEnabled(true);
}

void QvPropsLaptop::SetOff() {
    QvPropsDataSwitcher::SetOff();
    // A laptop that has never been on has no light yet.
    if (_light) _light->SetEnabled(false);
}

void QvPropsDataLightSwitcher::Describe(Class<QvPropsDataLightSwitcher>& type) {
    using Self = QvPropsDataLightSwitcher;
    type.Field("_lightSize", &Self::_lightSize)
        .Field("_brightness", &Self::_brightness)
        .Field("_lightPivot", &Self::_lightPivot)
        .Field("_lightTimeChangeInterval", &Self::_lightTimeChangeInterval)
        .Field("_lightBrightnessInterval", &Self::_lightBrightnessInterval)
        .Field("_lightColor", &Self::_lightColor)
        .Field("_isOn", &Self::_isOn)
        .Field("OnEvent", &Self::OnEvent)
        .Field("OffEvent", &Self::OffEvent)
        .Operation("Switch", &Self::Switch);
}

void QvPropsDataLightSwitcher::SetPropsState(int state) {
    // Stored before the event is raised, so a listener that asks for PropsState gets the new
    // value. The light itself changes only after the listeners have run.
    _isOn = state != 0;
    (_isOn ? OnEvent : OffEvent).Raise();
    if (_isOn && !_light) {
        _light = MakeLight(*this, _lightPivot, _lightSize, _lightColor, _brightness);
        // Equals the alpha the light starts with, so it burns steadily until Update picks its
        // first random target.
        _targetLightBrightness = _brightness;
    }
    if (_light) _light->SetEnabled(_isOn);
}

void QvPropsDataLightSwitcher::Update() {
    // While the lamp is off the flicker stands still, and it goes on from the same point when
    // relit.
    if (!_light || !_light->IsEnabled()) return;
    if (_curentLightInterval < 1) {
        // Counts the share of the interval that has passed. With the default 0.1 s, a frame of
        // 0.05 s adds 0.5, so the second such frame brings the alpha to its target and the third
        // picks a new one. The lower limit of 0.001 avoids dividing by an interval of zero.
        _curentLightInterval += Time::Delta() / std::max(_lightTimeChangeInterval, 0.001f);
        _light->SetAlpha(Lerp(_light->Alpha(), _targetLightBrightness, _curentLightInterval));
    } else {
        _curentLightInterval = 0;
        // The defaults of 0.5 and 0.075 give targets between 0.425 and 0.575. The offset is taken
        // from _brightness, not from the last target, so the light does not drift.
        _targetLightBrightness = _brightness + Random::Range(-_lightBrightnessInterval, _lightBrightnessInterval);
    }
}

}  // namespace dollhouse
