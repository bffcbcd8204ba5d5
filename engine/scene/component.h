#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace dollhouse {

class Collider2D;

/// One behaviour of a scene object. Fields are set from data (or copied from a template) before Awake.
///
/// Life cycle: Awake once, when the object is first active; OnEnable and OnDisable whenever "enabled on an active
/// object" changes; Start once, before the first frame it is enabled in; OnDestroy if it ever woke.
/// An exception from any of them is logged and the frame goes on.
class Component : public Object {
public:
    static void Describe(Class<Component>& type);

    Ref<SceneObject> GetObject() const { return _object; }
    Ref<Transform> GetTransform() const { return _object->GetTransform(); }
    const std::string& Name() const { return _object->Name(); }
    bool HasTag(std::string_view tag) const { return _object->HasTag(tag); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return _object->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return _object->GetComponentInParent<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _object->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return _object->GetComponentsInChildren<T>(search);
    }

    /// Runs the first step at once. The routine ends when the object is deactivated or the component destroyed,
    /// but not when it is merely disabled. On an inactive object this logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls back after `seconds` of game time, active or not, unless the component is destroyed first.
    void CallLater(Action action, float seconds) { CallRepeating(std::move(action), seconds, 0); }
    void CallRepeating(Action action, float firstAfter, float interval);
    /// Cancels the pending calls equal to `action`, or all of this component's.
    void CancelCalls(const Action& action = {});
    bool HasPendingCall(const Action& action = {}) const;

    /// Sent by the physics step to every woken component of both objects, and of their bodies' objects.
    virtual void OnTriggerEnter(Ref<Collider2D> other);
    virtual void OnTriggerExit(Ref<Collider2D> other);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Sent to every woken component of an active object.
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationFocus(bool focused);
    virtual void OnApplicationQuit() {}

    /// Sent to woken components when their object, or one above it, gets another parent.
    virtual void OnParentChanged() {}
    /// Sent to woken components when a child is added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}

    /// Asks for OnTransformChanged whenever the object moves, turns or is scaled, by itself or with a parent.
    /// The notice comes at once, so it should only take note.
    void WatchTransform();
    virtual void OnTransformChanged() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Transform;

    enum Step { FixedStep, UpdateStep, LateStep, StepCount };

    // Private so that overrides cannot call them: reaching one of these tells the frame loop to stop asking.
    virtual void FixedUpdate() { _lacksStep[FixedStep] = true; }
    virtual void Update() { _lacksStep[UpdateStep] = true; }
    virtual void LateUpdate() { _lacksStep[LateStep] = true; }

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;  ///< between OnEnable and OnDisable
    bool _started = false;
    bool _dying = false;
    bool _lacksStep[StepCount] = {};
    bool _listedForStep[StepCount] = {};
};

}  // namespace dollhouse
