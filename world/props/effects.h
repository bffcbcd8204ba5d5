#pragma once

#include "engine/scene/component.h"

namespace dollhouse {

class ParticleSystem;

/// Pours while it is held.
class QvPropsWateringCanParticleComponent : public Component {
public:
    static void Describe(Class<QvPropsWateringCanParticleComponent>& type);

    void Grab();
    void Release();

private:
    Ref<ParticleSystem> _particles;
};

/// Raises dust while it is held low, below world height 0.
class QvPropsBroomParticleComponent : public Component {
public:
    static void Describe(Class<QvPropsBroomParticleComponent>& type);

    void Grab() { _isGrabbed = true; }
    void Release();

private:
    void Update() override;

    Ref<ParticleSystem> _particles;
    bool _isGrabbed = false;
};

/// Says how springy an item is.
class QvPropsBouncingComponent : public Component {
public:
    static void Describe(Class<QvPropsBouncingComponent>& type);

    float BouncingPower() const { return _bouncingPower; }

private:
    float _bouncingPower = 1;
};

}  // namespace dollhouse
