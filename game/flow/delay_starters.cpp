/*
 * Raises wired events after a delay, counted in frames by one component and in seconds by the
 * other. Each starts a single routine from Start, which ends once its last event has been raised.
 */
#include "game/flow/delay_starters.h"

#include "engine/assets/class.h"

namespace dollhouse {

void SceneDelayStarter::DelayEvent::Describe(Class<DelayEvent>& type) {
    type.Field("_framesDelay", &DelayEvent::_framesDelay).Field("OnDelayEvent", &DelayEvent::OnDelayEvent);
}

void SceneDelayStarter::Describe(Class<SceneDelayStarter>& type) {
    type.Field("_events", &SceneDelayStarter::_events);
}

// One routine serves the whole list. With delays of 1, 3 and 3, `last` is 3: the first event goes
// out at the end of frame 1, none at frame 2, and the other two at frame 3 in list order.
Routine SceneDelayStarter::CountFrames() {
    int last = 1;
    // Starting from 1 means that an empty list still waits for one frame end and then finishes
    // without raising anything.
    for (const DelayEvent& event : _events) last = std::max(last, event.FramesDelay());
    for (int frame = 1; frame <= last; ++frame) {
        co_await EndOfFrame();
        for (const DelayEvent& event : _events) {
            if (event.FramesDelay() == frame) event.OnEventTrigger();
        }
    }
}

void SceneDelayStarterS::Describe(Class<SceneDelayStarterS>& type) {
    type.Field("_secondDelay", &SceneDelayStarterS::_secondDelay)
        .Field("OnDelayEvent", &SceneDelayStarterS::OnDelayEvent);
}

Routine SceneDelayStarterS::CountSeconds() {
    co_await WaitSeconds(_secondDelay);
    OnEventTrigger();
}

}  // namespace dollhouse
