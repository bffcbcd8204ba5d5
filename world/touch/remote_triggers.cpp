/*
 * Trigger enters and exits become events when the virtual Reports agrees, so a derived class
 * changes the filter and inherits the rest.
 */
#include "world/touch/remote_triggers.h"

#include "engine/assets/class.h"
#include "world/characters/character_data.h"

namespace dollhouse {

void QvRemoteColliderTrigger::Describe(Class<QvRemoteColliderTrigger>& type) {
    type.Field("OnTriggerEnterEvent", &QvRemoteColliderTrigger::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &QvRemoteColliderTrigger::OnTriggerExitEvent);
}

void QvRemoteColliderTrigger::OnTriggerEnter(Ref<Collider2D> other) {
    // Reports is asked anew on exit, so if its answer changes in between, an enter can go without
    // its exit.
    if (Reports(*other)) OnTriggerEnterEvent.Raise(GetObject(), other);
}

void QvRemoteColliderTrigger::OnTriggerExit(Ref<Collider2D> other) {
    if (Reports(*other)) OnTriggerExitEvent.Raise(GetObject(), other);
}

bool QvRemoteColliderCharacterTrigger::Reports(const Collider2D& other) const {
    return other.IsTrigger() && other.GetComponent<QvCharacterData>();
}

void RemoteColliderTrigger2D::Describe(Class<RemoteColliderTrigger2D>& type) {
    using Self = RemoteColliderTrigger2D;
    type.Field("_options", &Self::_options)
        .Operation("Grab", &Self::Grab)
        .Operation("Release", &Self::Release)
        .Operation("AddRigidBody", &Self::AddRigidBody)
        .Operation("RemoveRigidbody", &Self::RemoveRigidbody);
}

void RemoteColliderTrigger2D::Grab() {
    // With _options at 3 a grab adds the body and reporting begins; at 2 nothing is added here,
    // and reports wait for AddRigidBody.
    if (_options & AddGrabRigidbody) AddRigidBody();
}

}  // namespace dollhouse
