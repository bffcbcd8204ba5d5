#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace dollhouse {

/// Calls back after some seconds. Unless `undestroyable`, the call is dropped when the active scene goes.
class DelayedCallHandler {
public:
    /// In real time.
    static RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = false);
    /// In game time.
    static RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = false);
    static void StopDelayedCall(const RoutineHandle& call) { call.Stop(); }

    /// A delay shorter than this frame goes to the next-frame queue, and has no handle. Throws without a callback.
    static RoutineHandle Invoke(Action callback, float time, bool realtime = false, bool undestroyable = false);
    /// Throws without a callback or a positive rate.
    static RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false,
                                         bool undestroyable = false);
};

}  // namespace dollhouse
