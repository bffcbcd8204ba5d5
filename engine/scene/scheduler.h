#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/routine.h"

/// Resumes the started routines and makes the delayed calls. For the engine's own use; see Component.
namespace dollhouse::Scheduler {

/// `enlist` gets the handle before the first step runs, so that the step can already be stopped through it.
RoutineHandle Start(Routine routine, const std::function<void(const RoutineHandle&)>& enlist);

/// An interval of 0 calls once. An empty action stands for any action when cancelling or asking.
void Call(ObjectId owner, Action action, float after, float interval);
void Cancel(ObjectId owner, const Action& action);
bool IsPending(ObjectId owner, const Action& action);

void RunRoutinesAndCalls();
void RunEndOfFrame();

}  // namespace dollhouse::Scheduler
