#pragma once

#include <utility>
#include <vector>

#include "framework/core/agent_object.h"

namespace dollhouse {

/// Runs actions on the main thread in the next frame. It is the one part of the framework that any thread may call,
/// though only a call from the main thread can create the agent that runs them.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    static void Add(Action action);
    /// Does nothing when an equal action is waiting.
    static void AddOneTimeCall(Action action);
    static bool Contains(const Action& action);
    /// However often it is called in a frame, the preferences are saved once.
    static void SavePrefs();

    /// Names the calling thread as the main one; done as the framework is registered.
    static void ClaimMainThread();
    /// Creates the agent now. Call it on the main thread before starting work that will add from another.
    static void ExpectOtherThreads();

private:
    void Update() override;

    std::vector<Action> _buffer;
};

class MainThreadDispatcher final : public NextFrameCall {
public:
    static void Enqueue(Action action) { Add(std::move(action)); }
};

}  // namespace dollhouse
