/*
 * Collects actions from different threads in one locked queue and runs them from the agent's
 * Update. Append queues the action first and then makes sure that an agent exists; Update swaps
 * the queue into its own buffer and runs the actions with the lock released.
 */
#include "framework/core/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "framework/core/catched_exception.h"

namespace dollhouse {
namespace {

struct Waiting {
    // Recursive because Append holds it while Contains locks it again.
    std::recursive_mutex mutex;
    std::vector<Action> queue;
    // Lets Update skip the lock in frames with nothing to run.
    std::atomic<bool> pending = false;
    std::atomic<bool> hasAgent = false;
    std::thread::id mainThread = std::this_thread::get_id();
};

constinit RunLocal<Waiting> waiting;

// Other threads can't create the agent, so for them this only checks that the main thread has done
// so.
void EnsureAgent() {
    if (std::this_thread::get_id() == waiting->mainThread) {
        NextFrameCall::CheckAgent();
        waiting->hasAgent = true;
    } else if (!waiting->hasAgent) {
        throw std::logic_error("the agent can only be created on the main thread");
    }
}

void Append(Action action, bool once) {
    if (!action) return Log::Error("NextFrameCall Please remove call to empty Action");
    {
        // The lock spans both the search and the push, so two threads can't both add the same
        // one-time action.
        const std::lock_guard lock(waiting->mutex);
        if (once && NextFrameCall::Contains(action)) return;
        waiting->queue.push_back(std::move(action));
        waiting->pending = true;
    }
    Catching("NextFrameCall", EnsureAgent);
}

}  // namespace

void NextFrameCall::Add(Action action) {
    Append(std::move(action), false);
}
void NextFrameCall::AddOneTimeCall(Action action) {
    Append(std::move(action), true);
}
void NextFrameCall::SavePrefs() {
    AddOneTimeCall(&Prefs::Save);
}
void NextFrameCall::ClaimMainThread() {
    waiting->mainThread = std::this_thread::get_id();
}

void NextFrameCall::ExpectOtherThreads() {
    EnsureAgent();
}

bool NextFrameCall::Contains(const Action& action) {
    const std::lock_guard lock(waiting->mutex);
    return std::ranges::find(waiting->queue, action) != waiting->queue.end();
}

void NextFrameCall::Update() {
    if (!waiting->pending) return;
    {
        const std::lock_guard lock(waiting->mutex);
        _buffer.swap(waiting->queue);
        // Cleared under the lock, so an action added after the swap sets it again and runs in the
        // next Update.
        waiting->pending = false;
    }
    for (const Action& action : _buffer) Catching("NextFrameCall", action);
    _buffer.clear();
}

}  // namespace dollhouse
