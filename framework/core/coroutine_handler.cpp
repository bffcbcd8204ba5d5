#include "framework/core/coroutine_handler.h"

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

}  // namespace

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
    } while (repeating);
}

void CoroutineHandler::StopAllOnScene() {
    if (const auto host = *coroutinesOnScene) host->StopAllRoutines();
}

}  // namespace dollhouse
