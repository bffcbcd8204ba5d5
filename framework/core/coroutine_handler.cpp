#include "framework/core/coroutine_handler.h"

#include "engine/core/time.h"
#include "framework/core/catched_exception.h"

namespace dollhouse {
namespace {

constinit RunLocal<Ref<CoroutineHandler::ForThisScene>> coroutinesOnScene;

Ref<Component> Host(bool bindOnScene) {
    if (!bindOnScene) {
        CoroutineHandler::CheckAgent();
        return CoroutineHandler::Instance();
    }
    auto& host = *coroutinesOnScene;
    if (!host) host = SceneObject::Create("CoroutineOnScene")->AddComponent<CoroutineHandler::ForThisScene>();
    return host;
}

Routine CallAfter(Routine instruction, Action callback) {
    co_await std::move(instruction);
    Catching("CoroutineHandler", callback);
}

// Keeps a wait of a whole number of frames from lasting one more through rounding, as the engine's own waits do.
constexpr double Tolerance = 1e-6;

}  // namespace

bool CoroutineHandler::WaitRealtime::IsDone() const {
    return Time::RealNow() >= _waitTime;
}

void CoroutineHandler::WaitRealtime::Reset() const {
    _waitTime = Time::RealNow() + _delay - Tolerance;
}

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    // No host wakes while the application is being torn down.
    const Ref<Component> host = Host(bindOnScene);
    return host && host->IsActiveAndEnabled() ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

RoutineHandle CoroutineHandler::Start(Wait instruction, Action callback, bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

RoutineHandle CoroutineHandler::Start(Routine instruction, Action callback, bool bindOnScene) {
    return Start(CallAfter(std::move(instruction), std::move(callback)), bindOnScene);
}

Routine CoroutineHandler::InstructionCallback(Wait instruction, Action callback, bool repeating) {
    do {
        co_await instruction;
        Catching("CoroutineHandler", callback);
        // The engine's own waits count from each await; a WaitRealtime, once over, stays over until reset.
        const auto realtime = std::dynamic_pointer_cast<const WaitRealtime>(instruction.Operation());
        if (repeating && realtime) realtime->Reset();
    } while (repeating);
}

Routine CoroutineHandler::InstructionCallback(float delay, Action callback, bool repeating, bool realtime) {
    if (!realtime) return InstructionCallback(WaitSeconds(delay), std::move(callback), repeating);
    return InstructionCallback(Wait(std::make_shared<WaitRealtime>(delay)), std::move(callback), repeating);
}

void CoroutineHandler::StopAllOnScene() {
    if (const auto host = *coroutinesOnScene) host->StopAllRoutines();
}

}  // namespace dollhouse
