#pragma once

#include <utility>

#include "engine/core/event.h"

namespace dollhouse {

template <class T>
class Class;

/// The on-or-off half of an item or a room object that switches. Only a change raises an event, and loading
/// calls the same operations as the child's taps do.
class OnOffSwitch {
public:
    virtual ~OnOffSwitch() = default;

    bool IsOn() const { return _isOn; }
    virtual void SetOn() {
        if (!std::exchange(_isOn, true)) OnEventTrigger();
    }
    virtual void SetOff() {
        if (std::exchange(_isOn, false)) OffEventTrigger();
    }
    void Switch() { _isOn ? SetOff() : SetOn(); }
    void OnEventTrigger() { OnEvent.Raise(); }
    void OffEventTrigger() { OffEvent.Raise(); }

    Event<> OnEvent;
    Event<> OffEvent;

protected:
    /// Offers the state, its events and its operations to scene data. Needs "engine/assets/class.h".
    template <class Self>
    static void DescribeSwitch(Class<Self>& type) {
        type.Field("_isOn", &OnOffSwitch::_isOn)
            .Field("OnEvent", &OnOffSwitch::OnEvent)
            .Field("OffEvent", &OnOffSwitch::OffEvent)
            .Operation("SetOn", &OnOffSwitch::SetOn)
            .Operation("SetOff", &OnOffSwitch::SetOff)
            .Operation("Switch", &OnOffSwitch::Switch)
            .Operation("OnEventTrigger", &OnOffSwitch::OnEventTrigger)
            .Operation("OffEventTrigger", &OnOffSwitch::OffEventTrigger);
    }

    bool _isOn = false;
};

}  // namespace dollhouse
