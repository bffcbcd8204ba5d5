/*
 * Paints objects that stay under a spray long enough. Trigger events add and remove objects in a
 * list, and each Update paints the last entry and matches the particles to whether the list is
 * empty. Painting goes through IColoringObject, which QvColoredSprite implements by passing the
 * colour to a sprite renderer.
 */
#include "game/rooms/spray.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace dollhouse {

void QvColoredSprite::Describe(Class<QvColoredSprite>& type) {
    type.Field("_sprite", &QvColoredSprite::_sprite);
}

void QvColoredSprite::Awake() {
    if (!_sprite) _sprite = GetComponent<SpriteRenderer>();
}

void QvColoredSprite::SetColor(Color color) {
    if (_sprite) _sprite->SetColor(color);
}

void QvColoredSprayComponent::Describe(Class<QvColoredSprayComponent>& type) {
    type.Field("_color", &QvColoredSprayComponent::_color)
        .Field("_sprayTimeToChangeColor", &QvColoredSprayComponent::_sprayTimeToChangeColor)
        .Field("_sprayParticles", &QvColoredSprayComponent::_sprayParticles)
        .Field("OnTriggerEnterEvent", &QvColoredSprayComponent::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &QvColoredSprayComponent::OnTriggerExitEvent)
        .Operation("AddObject", &QvColoredSprayComponent::AddObject)
        .Operation("RemoveObject", &QvColoredSprayComponent::RemoveObject)
        .Operation("Clear", &QvColoredSprayComponent::Clear);
}

// Colliders without an IColoringObject are ignored. An object already listed keeps its place, so
// entering again does not make it the current target.
void QvColoredSprayComponent::AddObject(Ref<SceneObject>, Ref<Collider2D> collider) {
    const Ref<IColoringObject> object = collider->GetComponent<IColoringObject>();
    if (object && std::ranges::count(_triggeredObjects, object) == 0) _triggeredObjects.push_back(object);
}

void QvColoredSprayComponent::RemoveObject(Ref<SceneObject>, Ref<Collider2D> collider) {
    if (collider) std::erase(_triggeredObjects, collider->GetComponent<IColoringObject>());
}

void QvColoredSprayComponent::Update() {
    // Objects can vanish without a RemoveObject call, so dead references go first; Paint may then
    // use the last entry without a check.
    std::erase_if(_triggeredObjects, [](const Ref<IColoringObject>& object) { return !object; });
    const bool spraying = !_triggeredObjects.empty();
    if (spraying) Paint(_triggeredObjects.back());

    // The particle system's own playing state serves as the memory of the last frame, so the
    // events are raised only on a change. Without particles neither event is raised, though
    // painting still works.
    if (!_sprayParticles || _sprayParticles->IsPlaying() == spraying) return;
    if (spraying) {
        _sprayParticles->Play();
        OnTriggerEnterEvent.Raise();
    } else {
        _sprayParticles->Stop();
        OnTriggerExitEvent.Raise();
    }
}

// The call that meets a new target only restarts the clock. With a threshold of 1 second and
// frames of 0.25, the fifth call in a row is the first to paint, and later calls repeat the
// colour.
void QvColoredSprayComponent::Paint(Ref<IColoringObject> target) {
    if (target != _currentTarget) {
        _currentTarget = target;
        _currentSprayTime = 0;
        return;
    }
    _currentSprayTime += Time::Delta();
    if (_currentSprayTime >= _sprayTimeToChangeColor) target->SetColor(_color);
}

}  // namespace dollhouse
