#pragma once

#include <memory>

#include "world/props/on_off_switch.h"
#include "world/props/props_data.h"

namespace dollhouse {

class Light2D;
class Sprite;

/// An item that is on or off.
class QvPropsDataSwitcher : public QvPropsData, public IPropsState, public OnOffSwitch {
public:
    static void Describe(Class<QvPropsDataSwitcher>& type);

    int PropsState() const override { return _isOn; }
    /// Switches as a tap would, so that a restored item looks as it was left.
    void SetPropsState(int state) override { state != 0 ? SetOn() : SetOff(); }
};

/// Goes off whenever it is let go.
class QvPropsDataFireExt : public QvPropsDataSwitcher {
public:
    void Release(Ref<Object> sender, const EventArgs* args) override;
};

/// Its screen lights the room while it is on.
class QvPropsLaptop : public QvPropsDataSwitcher {
public:
    static void Describe(Class<QvPropsLaptop>& type);

    void SetOn() override;
    void SetOff() override;

private:
    float _lightSize = 5;
    Color _lightColor{0.5f, 0.5f, 0.5f, 1};
    Vec2 _lightPivot;
    float _brightness = 0.5f;
    std::shared_ptr<Sprite> _lightShape;
    Ref<Light2D> _light;
};

/// A lamp that the child carries; its light flickers a little.
class QvPropsDataLightSwitcher : public QvPropsData, public IPropsState {
public:
    static void Describe(Class<QvPropsDataLightSwitcher>& type);

    void Switch() { SetPropsState(!_isOn); }
    int PropsState() const override { return _isOn; }
    /// Raises the event of the state every time, changed or not.
    void SetPropsState(int state) override;

    Event<> OnEvent;
    Event<> OffEvent;

private:
    void Update() override;

    float _lightSize = 5;
    float _brightness = 0.5f;
    Vec2 _lightPivot;
    float _lightTimeChangeInterval = 0.1f;
    float _lightBrightnessInterval = 0.075f;
    Color _lightColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Light2D> _light;
    float _curentLightInterval = 0;
    float _targetLightBrightness = 0;
    bool _isOn = false;
};

}  // namespace dollhouse
