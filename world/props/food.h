#pragma once

#include "world/props/props_data.h"

namespace dollhouse {

class ParticleSystem;

/// Eaten, it shrinks for a second and is gone.
class QvPropsFood : public QvPropsData, public IEatenComponent {
public:
    static void Describe(Class<QvPropsFood>& type);

    void Eat() override;

private:
    Ref<ParticleSystem> _perticles;
};

/// Makes an item of any kind edible.
class QvPropsEatenSimpleComponent : public Component, public IEatenComponent {
public:
    static void Describe(Class<QvPropsEatenSimpleComponent>& type);

    void Eat() override;

private:
    void Awake() override;

    Ref<ParticleSystem> _particles;
    Ref<QvPropsData> _props;
};

/// Removes its own item from the scene when asked.
class QvPropsDestroyer : public Component {
public:
    static void Describe(Class<QvPropsDestroyer>& type);

    void DestroyObject();
};

}  // namespace dollhouse
