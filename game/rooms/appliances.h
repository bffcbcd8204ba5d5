#pragma once

#include "engine/render/particle_system.h"
#include "world/fixtures/room_constructions.h"

namespace dollhouse {

/// A fan that gathers and loses speed slowly.
class FanController : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<FanController>& type);

    void SetOn() override;
    void SetOff() override;

private:
    void Update() override;

    Ref<Transform> _fanPropeller;
    /// Degrees a frame, clockwise.
    float _fanSpeed = 5;
    float _spinDuration = 5;
    float _targetSpeed = 0;
    float _currentSpeed = 0;
};

/// Shows one picture while on and another while off.
class HobControllerSwitcher : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<HobControllerSwitcher>& type);

    void SetOn() override;
    void SetOff() override;

private:
    void Show(bool on);

    Ref<SceneObject> _offRender;
    Ref<SceneObject> _onRender;
};

class WaterTapController : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<WaterTapController>& type);

    void SetOn() override;
    void SetOff() override;

private:
    Ref<Transform> _waterObject;
};

class ShowerParticlesController : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<ShowerParticlesController>& type);

    void SetOn() override;
    void SetOff() override;

private:
    Ref<ParticleSystem> _particles;
};

/// A valve whose handle turns.
class TubeSwitcherController : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<TubeSwitcherController>& type);

    void SetOn() override;
    void SetOff() override;

private:
    void TurnTo(float degrees);

    Ref<Transform> _switcher;
    float _rotateAngle = -90;
    float _duration = 0.5f;
};

/// Rattles while it is on, like a washing machine.
class ObjectShakeControllerSwitcher : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<ObjectShakeControllerSwitcher>& type);

private:
    void Start() override;
    void Update() override;

    Ref<Transform> _target;
    float _shakeStrenght = 0;
    Vec3 _localPosition{0, 0, 0};
};

/// A balloon that pops when switched off. Switching it on does not bring it back.
class BaloonClapController : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<BaloonClapController>& type);

    void SetOff() override;

private:
    Ref<SceneObject> _target;
};

}  // namespace dollhouse
