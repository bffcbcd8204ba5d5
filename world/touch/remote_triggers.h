#pragma once

#include "engine/physics/collider.h"

namespace dollhouse {

/// Passes the trigger notices of its collider on to events, with its own object and the other collider.
class QvRemoteColliderTrigger : public Component {
public:
    using Trigger2D = Event<Ref<SceneObject>, Ref<Collider2D>>;

    static void Describe(Class<QvRemoteColliderTrigger>& type);

    void OnTriggerEnter(Ref<Collider2D> other) override;
    void OnTriggerExit(Ref<Collider2D> other) override;

    Trigger2D OnTriggerEnterEvent;
    Trigger2D OnTriggerExitEvent;

protected:
    virtual bool Reports(const Collider2D& other) const { return other.IsTrigger(); }
};

/// Reports characters only.
class QvRemoteColliderCharacterTrigger : public QvRemoteColliderTrigger {
    bool Reports(const Collider2D& other) const override;
};

/// For a thing that is carried: it can take a body while it is held, and report only then.
class RemoteColliderTrigger2D : public QvRemoteColliderTrigger {
public:
    /// Bits.
    enum Option { None = 0, AddGrabRigidbody = 1, SendOnlyIfRigidbody = 2 };

    static void Describe(Class<RemoteColliderTrigger2D>& type);

    void Grab();
    void Release() { RemoveRigidbody(); }
    void AddRigidBody() { _rb = GetObject()->GetOrAddComponent<KinematicBody2D>(); }
    void RemoveRigidbody() { DestroyNow(_rb); }

private:
    bool Reports(const Collider2D& other) const override {
        return other.IsTrigger() && (_rb || !(_options & SendOnlyIfRigidbody));
    }

    int _options = None;
    Ref<KinematicBody2D> _rb;
};

}  // namespace dollhouse
