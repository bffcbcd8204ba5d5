#pragma once

#include <utility>

#include "framework/core/agent_object.h"

namespace dollhouse {

/// Runs routines for code that is not a component: for the whole run, or, with `bindOnScene`, until the active
/// scene goes.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
public:
    /// The host of the routines that end with their scene.
    class ForThisScene final : public Component {};

    /// A wait of `delay` unscaled seconds from its making or its last reset, so the global pause does not hold it.
    /// A repeating callback over it resets it after each call.
    class WaitRealtime final : public AsyncOperation {
    public:
        explicit WaitRealtime(float delay) : _delay(delay) { Reset(); }

        bool IsDone() const override;
        /// Starts the wait over from now. Const, as a Wait holds what it awaits as const.
        void Reset() const;

    private:
        mutable double _waitTime = 0;
        float _delay;
    };

    static RoutineHandle Start(Routine routine, bool bindOnScene = false);
    static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
    /// Calls back when the wait or the routine is over; a wait can be repeated until stopped, and each repeat waits
    /// its whole time again.
    static RoutineHandle Start(Wait instruction, Action callback, bool bindOnScene = false, bool repeating = false);
    static RoutineHandle Start(Routine instruction, Action callback, bool bindOnScene = false);
    /// The same, not yet started. An exception from the callback is logged and ends nothing.
    static Routine InstructionCallback(Wait instruction, Action callback, bool repeating);
    /// The same over `delay` seconds: a WaitRealtime when `realtime`, else game seconds.
    static Routine InstructionCallback(float delay, Action callback, bool repeating, bool realtime);

    static void Stop(const RoutineHandle& handle) { handle.Stop(); }
    static void StopAllOnScene();

private:
    using Component::Start;
};

class CoroutineExtensions {
public:
    static void Kill(const RoutineHandle& handle) { CoroutineHandler::Stop(handle); }
    static RoutineHandle OnComplete(const RoutineHandle& target, Action complete, bool bindOnScene = false) {
        return CoroutineHandler::Start(target.Completion(), std::move(complete), bindOnScene);
    }
};

}  // namespace dollhouse
