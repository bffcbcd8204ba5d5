#pragma once

#include <cmath>

#include "engine/scene/transform.h"

namespace dollhouse {

/// Turns something anticlockwise. Its angle stays within one turn, so it can spin for hours.
inline void Spin(Ref<Transform> target, float degrees) {
    target->SetLocalRotation(std::fmod(target->LocalRotation() + degrees, 360.0f));
}

/// Rolls a scooter's wheels as it is dragged along the ground.
class ScooterWhellController : public Component {
public:
    static void Describe(Class<ScooterWhellController>& type);

    bool GroundLevel() const { return GetTransform()->Position().y < _groundLevel; }
    void UpdateWheels(Ref<Object> sender, Vec3 deltaPosition);

private:
    Ref<Transform> _rightWheel;
    Ref<Transform> _leftWheel;
    float _groundLevel = 0;
    /// Degrees for each unit of the way.
    float _wheelSpeed = 1;
};

/// Sways its object to and fro.
class VekBaloonHorizontalBalancer : public Component {
public:
    static void Describe(Class<VekBaloonHorizontalBalancer>& type);

private:
    void Start() override;

    float _time = 8;
    float _angle = 25;
};

/// Bobs its object up and down.
class VekBaloonVerticalBouncer : public Component {
public:
    static void Describe(Class<VekBaloonVerticalBouncer>& type);

private:
    void Start() override;

    float _time = 10;
    float _offset = -1;
};

class VekSpriteRotator : public Component {
public:
    static void Describe(Class<VekSpriteRotator>& type);

private:
    void Update() override { Spin(GetTransform(), _rotationSpeed); }

    /// Degrees a frame.
    float _rotationSpeed = 0;
};

/// Swings a pendulum.
class ClockTicker : public Component {
public:
    static void Describe(Class<ClockTicker>& type);

private:
    void Start() override;

    Ref<Transform> _clockTickerObject;
    float _tickAngle = 15;
    float _tickerInterval = 1;
};

/// Points a clock's hands at the device's time.
class SystemClockArrows : public Component {
public:
    static void Describe(Class<SystemClockArrows>& type);

private:
    void Update() override;

    Ref<Transform> _hourArrow;
    Ref<Transform> _minuteArrow;
};

/// A water cooler, which pours for a while after each push.
class QvCoolerController : public Component {
public:
    static void Describe(Class<QvCoolerController>& type);

    void PushWater() { _currentWaterDuration = 0; }

private:
    void Start() override { _currentWaterDuration = _pushWaterDuration; }
    void Update() override;

    float _pushWaterDuration = 3;
    float _currentWaterDuration = 0;
    Ref<SceneObject> _waterObject;
};

}  // namespace dollhouse
