#pragma once

#include <string>
#include <vector>

#include "engine/input/gestures.h"

namespace dollhouse {

/// Events that anything can raise by name, such as an item made from a template, which cannot refer to the scene.
/// One serves a scene: the last to wake replaces the others.
class NamedEventer : public Component {
public:
    static void Describe(Class<NamedEventer>& type);

    struct NamedEvent {
        static void Describe(Class<NamedEvent>& type);

        std::string Name;
        dollhouse::Event<> Event;
    };

    /// Does nothing for an unknown name.
    static void CallEvent(const std::string& name);

private:
    void Awake() override;

    std::vector<NamedEvent> _nEvents;
};

class NamedEventTrigger : public Component {
public:
    static void Describe(Class<NamedEventTrigger>& type);

    void EventTrigger() { NamedEventer::CallEvent(_eventName); }

private:
    std::string _eventName;
};

/// Raises an event some time after its first frame.
class DelayEventActivator : public Component {
public:
    static void Describe(Class<DelayEventActivator>& type);

    void OnEventTrigger() { OnEventAction.Raise(); }

    Event<> OnEventAction;
    float Delay = 0;

private:
    void Start() override { CallLater({this, &DelayEventActivator::OnEventTrigger}, Delay); }
};

/// Switches several tap gestures together.
class Qv_GOActivator : public Component {
public:
    static void Describe(Class<Qv_GOActivator>& type);

    void Activate() { EnableGestures(true); }
    void Deactivate() { EnableGestures(false); }

private:
    void EnableGestures(bool enabled);

    std::vector<Ref<TapGesture>> _activators;
};

}  // namespace dollhouse
