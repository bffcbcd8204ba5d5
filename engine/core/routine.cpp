/*
 * Drives coroutines across frames. Each co_await passes through await_transform, which stores a
 * wait or a nested routine in the promise; Advance then runs the innermost routine first and works
 * outwards. RunningRoutine adds stopping and exception logging. Neither Step nor Resume checks
 * whether the wait is over, so the caller asks Awaited.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace dollhouse {
namespace {

// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double Tolerance = 1e-6;

}  // namespace

void Wait::Begin() {
    _frame = Time::FrameCount();
    _due = (_kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + _seconds - Tolerance;
}

bool Wait::IsOver() const {
    if (_kind == Kind::EndOfFrame) return true;
    // Even a wait of 0 seconds therefore lasts until the frame count changes.
    if (Time::FrameCount() == _frame) return false;
    if (_kind == Kind::Operation) return !_operation || _operation->IsDone();
    return (_kind == Kind::GameTime ? Time::Now() : Time::RealNow()) >= _due;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The previous coroutine moves into the local and is destroyed on return, after the new one is
    // in place; moving a routine onto itself keeps it.
    Routine old(std::exchange(_handle, std::exchange(other._handle, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::Step() {
    const bool stopped = false;
    return Advance(stopped);
}

bool Routine::Step(const Dropped& dropped) {
    const bool stopped = false;
    return Advance(stopped, &dropped);
}

// `stopped` is a reference because the coroutine can call Stop on itself while it is being resumed
// here.
bool Routine::Advance(const bool& stopped, const Dropped* dropped) {
    if (!_handle || _handle.done()) return false;
    promise_type& promise = _handle.promise();
    do {
        if (promise.nested) {
            try {
                if (promise.nested.Advance(stopped, dropped)) return true;
            } catch (...) {
                if (dropped) {
                    (*dropped)(std::current_exception());
                } else {
                    // Rethrown by await_resume, so the exception appears at the co_await of the
                    // outer routine, which can catch it.
                    promise.failure = std::current_exception();
                }
            }
            promise.nested = {};
        }
        if (stopped) return true;
        // If this resume awaits another routine, the loop starts that one at once instead of a
        // frame later.
        _handle.resume();
    } while (!stopped && !_handle.done() && promise.nested);

    if (!_handle.done()) return true;
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return false;
}

const Wait& Routine::Awaited() const {
    if (!_handle) throw std::logic_error("an empty routine awaits nothing");
    const promise_type& promise = _handle.promise();
    return promise.nested ? promise.nested.Awaited() : promise.wait;
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const Wait& awaited) {
    wait = awaited;
    wait.Begin();
    return {this};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine&& routine) {
    if (!routine) return await_transform(NextFrame());
    nested = std::move(routine);
    return {this};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const RoutineHandle& handle) {
    return await_transform(handle.Completion());
}

void RunningRoutine::Stop() {
    _done = true;
    // A coroutine must not be destroyed while it runs, so Resume calls Stop again once control is
    // back.
    if (!_resuming) _routine = {};
}

void RunningRoutine::Resume() {
    if (_done || _resuming) return;
    _resuming = true;
    bool goesOn = false;
    // After an exception `goesOn` is still false, which ends the routine below.
    Guarded([&] { goesOn = _routine.Advance(_done); });
    _resuming = false;
    if (!goesOn || _done) Stop();
}

}  // namespace dollhouse
