/*
 * Ties a component to the services that drive it: Lifecycle for enabling, Scheduler for routines
 * and delayed calls, and the transform for movement notices. Routines are tracked by handles kept
 * here, delayed calls by the component's Id.
 */
#include "engine/scene/component.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transform.h"

namespace dollhouse {

void Component::Describe(Class<Component>& type) {
    type.Field("enabled", &Component::_enabled).Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before Awake only the flag is recorded.
    if (_awake) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying || !_object->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object " + _object->Path());
        return {};
    }
    // Drops finished routines, so the list does not grow with every start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // The first step runs inside Start, so the handle arrives by callback rather than waiting for
    // the return.
    return Scheduler::Start(std::move(routine), [this](const RoutineHandle& handle) { _routines.push_back(handle); });
}

void Component::StopAllRoutines() {
    // The list is emptied first, so stopping a routine cannot disturb the loop.
    for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Component::CallRepeating(Action action, float firstAfter, float interval) {
    Scheduler::Call(Id(), std::move(action), firstAfter, interval);
}

void Component::CancelCalls(const Action& action) {
    Scheduler::Cancel(Id(), action);
}
bool Component::HasPendingCall(const Action& action) const {
    return Scheduler::IsPending(Id(), action);
}

void Component::WatchTransform() {
    auto& watchers = GetTransform()->_watchers;
    // Removes an earlier entry of this component, so watching twice still gives one notice.
    std::erase_if(watchers, [this](const Ref<Component>& watcher) { return !watcher || watcher == this; });
    watchers.push_back(this);
}

void Component::OnTriggerEnter(Ref<Collider2D>) {}
void Component::OnTriggerExit(Ref<Collider2D>) {}
void Component::OnApplicationPause(bool) {}
void Component::OnApplicationFocus(bool) {}

}  // namespace dollhouse
