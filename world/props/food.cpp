/*
 * Removes items from the scene, either at once or after an eating animation. Both edible kinds
 * share one helper, which plays the optional crumbs, shrinks the item and hands it to the scene's
 * registry when the tween ends.
 */
#include "world/props/food.h"

#include "engine/assets/class.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse {
namespace {

void ShrinkAway(Ref<QvPropsData> item, Ref<ParticleSystem> crumbs) {
    if (crumbs) crumbs->Play();
    // The item still exists during this second; it is destroyed only on completion.
    Tweens::Scale(item->GetTransform(), 0.01f, 1).SetEase(Ease::OutQuint).OnComplete([item] {
        QvScenePropsController::Instance()->DestroyProps(item);
    });
}

}  // namespace

void QvPropsFood::Describe(Class<QvPropsFood>& type) {
    type.Field("_perticles", &QvPropsFood::_perticles);
}
void QvPropsFood::Eat() {
    ShrinkAway(this, _perticles);
}

void QvPropsEatenSimpleComponent::Describe(Class<QvPropsEatenSimpleComponent>& type) {
    type.Field("_particles", &QvPropsEatenSimpleComponent::_particles)
        .Field("_props", &QvPropsEatenSimpleComponent::_props);
}

void QvPropsEatenSimpleComponent::Awake() {
    // An item set in scene data wins over the one on the same object.
    if (!_props) _props = GetComponent<QvPropsData>();
}

void QvPropsEatenSimpleComponent::Eat() {
    ShrinkAway(_props, _particles);
    // A time of 0 schedules no re-enabling, so the shrinking item cannot be detected again.
    _props->UndetectTemporary(0);
}

void QvPropsDestroyer::Describe(Class<QvPropsDestroyer>& type) {
    type.Operation("DestroyObject", &QvPropsDestroyer::DestroyObject);
}
void QvPropsDestroyer::DestroyObject() {
    QvScenePropsController::Instance()->DestroyProps(GetComponent<QvPropsData>());
}

}  // namespace dollhouse
