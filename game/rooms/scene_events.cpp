/*
 * Lets code raise scene events by name through one run-wide table. A waking NamedEventer fills the
 * table with pointers to its own events, and CallEvent looks a name up there, whether called
 * directly or through a NamedEventTrigger. The other components raise an event after a delay and
 * switch gestures as a group.
 */
#include "game/rooms/scene_events.h"

#include <map>

#include "engine/assets/class.h"
#include "engine/core/log.h"

namespace dollhouse {

namespace {

struct NamedEvents {
    /// The events live as long as it does.
    Ref<NamedEventer> owner;
    // Points into the owner's _nEvents, so that vector must not grow or shrink after Awake.
    std::map<std::string, const Event<>*> byName;
};

constinit RunLocal<NamedEvents> namedEvents;

}  // namespace

void NamedEventer::NamedEvent::Describe(Class<NamedEvent>& type) {
    type.Field("Name", &NamedEventer::NamedEvent::Name).Field("Event", &NamedEventer::NamedEvent::Event);
}

void NamedEventer::Describe(Class<NamedEventer>& type) {
    type.Field("_nEvents", &NamedEventer::_nEvents).Operation("CallEvent", &NamedEventer::CallEvent);
}

// Assigning a fresh table drops every name of the previous owner before the new ones go in.
void NamedEventer::Awake() {
    *namedEvents = {this, {}};
    for (const NamedEvent& entry : _nEvents) {
        if (entry.Name.empty()) continue;
        // emplace keeps the first of two equal names, and the return ends the filling: from A, B,
        // A, C only A and B can be called.
        if (!namedEvents->byName.emplace(entry.Name, &entry.Event).second) {
            return Log::Error("Two events are named " + entry.Name);
        }
    }
}

void NamedEventer::CallEvent(const std::string& name) {
    const auto found = namedEvents->byName.find(name);
    // The owner is tested before the stored pointer is followed, because the event is part of the
    // owner.
    if (namedEvents->owner && found != namedEvents->byName.end()) found->second->Raise();
}

void NamedEventTrigger::Describe(Class<NamedEventTrigger>& type) {
    type.Field("_eventName", &NamedEventTrigger::_eventName)
        .Operation("EventTrigger", &NamedEventTrigger::EventTrigger);
}

void DelayEventActivator::Describe(Class<DelayEventActivator>& type) {
    type.Field("OnEventAction", &DelayEventActivator::OnEventAction)
        .Field("Delay", &DelayEventActivator::Delay)
        .Operation("OnEventTrigger", &DelayEventActivator::OnEventTrigger);
}

void Qv_GOActivator::Describe(Class<Qv_GOActivator>& type) {
    type.Field("_activators", &Qv_GOActivator::_activators)
        .Operation("Activate", &Qv_GOActivator::Activate)
        .Operation("Deactivate", &Qv_GOActivator::Deactivate);
}

// Empty entries in the list are skipped.
void Qv_GOActivator::EnableGestures(bool enabled) {
    for (const auto& gesture : _activators) {
        if (gesture) gesture->SetEnabled(enabled);
    }
}

}  // namespace dollhouse
