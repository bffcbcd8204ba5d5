#include "framework/core/delayed_call_handler.h"

#include "engine/core/time.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"

namespace dollhouse {
namespace {

void Require(const Action& callback) {
    if (!callback) throw std::invalid_argument("callback cannot be null");
}

}  // namespace

RoutineHandle DelayedCallHandler::DelayedCall(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(WaitRealSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(WaitSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::Invoke(Action callback, float time, bool realtime, bool undestroyable) {
    Require(callback);
    if (time >= Time::Delta())
        return CoroutineHandler::Start(
            CoroutineHandler::InstructionCallback(time, std::move(callback), false, realtime), !undestroyable);
    NextFrameCall::Add(std::move(callback));
    return {};
}

RoutineHandle DelayedCallHandler::InvokeRepeating(Action callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    Require(callback);
    if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate cannot be zero");
    return CoroutineHandler::Start(
        CoroutineHandler::InstructionCallback(repeat_rate, std::move(callback), true, realtime), !undestroyable);
}

}  // namespace dollhouse
