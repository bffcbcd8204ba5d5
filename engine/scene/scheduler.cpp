/*
 * Keeps the started routines and the delayed calls in one schedule and runs those that are due.
 * Start() and Call() add entries; RunRoutinesAndCalls() resumes routines first and then makes
 * calls, while RunEndOfFrame() resumes only routines that wait for the frame's end. A finished or
 * cancelled entry stays in its list until a walk is over, so that indices hold while routines and
 * actions run.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dollhouse {
namespace {

struct DelayedCall {
    ObjectId owner;
    Action action;
    Wait wait;
    float interval = 0;

    // An entry with an empty action is spent or cancelled: it matches nothing while it waits to be
    // erased.
    bool Matches(ObjectId wanted, const Action& like) const {
        return action && owner == wanted && (!like || action == like);
    }
};

struct Schedule {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

constinit RunLocal<Schedule> schedule;

Wait BegunWait(float seconds) {
    Wait wait = WaitSeconds(seconds);
    wait.Begin();
    return wait;
}

void ResumeDue(bool endOfFrame) {
    auto& routines = schedule->routines;
    // The count is taken first, so a routine that a step starts waits for the next pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.IsDone()) continue;
        const Wait& wait = routine.Awaited();
        if ((wait.GetKind() == Wait::Kind::EndOfFrame) == endOfFrame && wait.IsOver()) routine.Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsDone(); });
}

void MakeDueCalls() {
    auto& calls = schedule->calls;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& call = calls[i];
        if (!call.action || !call.owner.Resolve() || !call.wait.IsOver()) continue;
        // The action may add calls and so move the list, leaving `call` dangling. It is therefore
        // copied, and the entry renewed or emptied before it runs; a repeating action can then
        // cancel itself.
        const Action action = call.action;
        if (call.interval > 0) {
            call.wait = BegunWait(call.interval);
        } else {
            call.action = {};
        }
        Guarded(action);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.action || !call.owner.Resolve(); });
}

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, const std::function<void(const RoutineHandle&)>& enlist) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    const RoutineHandle handle(running);
    enlist(handle);
    // The first step runs within this call; a routine that finishes in it never enters the list.
    running->Resume();
    if (!running->IsDone()) schedule->routines.push_back(running);
    return handle;
}

void Scheduler::Call(ObjectId owner, Action action, float after, float interval) {
    schedule->calls.push_back({owner, std::move(action), BegunWait(after), interval});
}

void Scheduler::Cancel(ObjectId owner, const Action& action) {
    for (DelayedCall& call : schedule->calls) {
        if (call.Matches(owner, action)) call.action = {};
    }
}

bool Scheduler::IsPending(ObjectId owner, const Action& action) {
    return std::ranges::any_of(schedule->calls, [&](const DelayedCall& call) { return call.Matches(owner, action); });
}

void Scheduler::RunRoutinesAndCalls() {
    ResumeDue(false);
    MakeDueCalls();
}

void Scheduler::RunEndOfFrame() {
    ResumeDue(true);
}

}  // namespace dollhouse
