/*
 * Ties particle effects to holding an item and loads an item's springiness from scene data. The
 * watering can starts and stops directly on grab and release, while the broom only notes that it
 * is held and decides in every frame by its height.
 */
#include "world/props/effects.h"

#include "engine/assets/class.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"

namespace dollhouse {

void QvPropsWateringCanParticleComponent::Describe(Class<QvPropsWateringCanParticleComponent>& type) {
    using Self = QvPropsWateringCanParticleComponent;
    type.Field("_particles", &Self::_particles).Operation("Grab", &Self::Grab).Operation("Release", &Self::Release);
}

void QvPropsWateringCanParticleComponent::Grab() {
    _particles->Play();
}
void QvPropsWateringCanParticleComponent::Release() {
    _particles->Stop();
}

void QvPropsBroomParticleComponent::Describe(Class<QvPropsBroomParticleComponent>& type) {
    using Self = QvPropsBroomParticleComponent;
    type.Field("_particles", &Self::_particles).Operation("Grab", &Self::Grab).Operation("Release", &Self::Release);
}

void QvPropsBroomParticleComponent::Release() {
    // Cleared so that the next Update does not start the dust again.
    _isGrabbed = false;
    _particles->Stop();
}

void QvPropsBroomParticleComponent::Update() {
    // At a height of exactly 0 the dust stops; at -0.1 it plays.
    if (_isGrabbed) GetTransform()->Position().y < 0 ? _particles->Play() : _particles->Stop();
}

void QvPropsBouncingComponent::Describe(Class<QvPropsBouncingComponent>& type) {
    type.Field("_bouncingPower", &QvPropsBouncingComponent::_bouncingPower);
}

}  // namespace dollhouse
