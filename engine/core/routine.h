#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace dollhouse {

/// Work that ends in some later frame. A routine can `co_await` a shared pointer to one.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
};

/// What a routine waits for; made by the functions below. It can be kept and awaited again.
class Wait {
public:
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Operation };

    Wait() = default;
    explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}
    explicit Wait(std::shared_ptr<const AsyncOperation> operation)
        : _kind(Kind::Operation), _operation(std::move(operation)) {}

    Kind GetKind() const { return _kind; }
    /// What a wait of the kind Operation waits for.
    const std::shared_ptr<const AsyncOperation>& Operation() const { return _operation; }
    /// Starts counting from now.
    void Begin();
    /// Every wait but the one for the frame's end lasts at least until the next frame.
    bool IsOver() const;

private:
    Kind _kind = Kind::Frame;
    float _seconds = 0;
    double _due = 0;
    std::int64_t _frame = 0;
    std::shared_ptr<const AsyncOperation> _operation;
};

inline Wait NextFrame() {
    return Wait();
}
inline Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

class RoutineHandle;

/// A coroutine that runs over several frames; nothing happens until a component starts it. It can await a Wait,
/// an AsyncOperation, the handle of a started routine, or another Routine, which starts at once, runs to its end
/// and passes its exception on. Awaiting an empty Routine waits one frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_handle); }

    using Dropped = std::function<void(std::exception_ptr)>;

    /// For code that drives a routine by hand: runs to the next wait, whether or not the last one is over.
    /// Answers false at the end, and throws what the routine threw.
    bool Step();
    /// The same, but a nested routine that throws, at any depth, ends alone: `dropped` hears what it threw, and the
    /// routine that awaited it goes on. Only what this routine throws itself comes out.
    bool Step(const Dropped& dropped);
    /// What the last Step stopped at.
    const Wait& Awaited() const;

private:
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    bool Advance(const bool& stopped, const Dropped* dropped = nullptr);

    std::coroutine_handle<promise_type> _handle;
};

struct Routine::promise_type {
    struct Suspension {
        promise_type* promise;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const {
            if (promise->failure) std::rethrow_exception(std::exchange(promise->failure, nullptr));
        }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspension await_transform(const Wait& awaited);
    Suspension await_transform(Routine&& routine);
    Suspension await_transform(const RoutineHandle& handle);
    template <class Operation>
    Suspension await_transform(const std::shared_ptr<Operation>& operation) {
        return await_transform(Wait(operation));
    }

    Wait wait;
    Routine nested;
    std::exception_ptr failure;
};

/// A routine that has been started.
class RunningRoutine : public AsyncOperation {
public:
    explicit RunningRoutine(Routine routine) : _routine(std::move(routine)) {}

    bool IsDone() const override { return _done; }
    /// Safe from inside the routine, which then ends at its next wait.
    void Stop();
    /// Runs to the next wait; an exception is logged and ends the routine.
    void Resume();
    const Wait& Awaited() const { return _routine.Awaited(); }

private:
    Routine _routine;
    bool _done = false;
    bool _resuming = false;
};

/// Refers to a started routine; dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    /// Whether it refers to a routine at all, finished or not.
    explicit operator bool() const { return _running != nullptr; }
    bool IsRunning() const { return _running && !_running->IsDone(); }
    void Stop() const {
        if (auto running = _running) running->Stop();
    }
    /// A wait that is over when the routine is.
    Wait Completion() const { return Wait(_running); }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RunningRoutine> _running;
};

}  // namespace dollhouse
