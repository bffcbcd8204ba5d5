/*
 * Sets up one run of the program, orders the work of its frames and tears it down. The state sits
 * in a single run-local RunState, which the static methods read and change. The order of use is
 * construction, Launch, then Step once a frame; destruction sends the quit notices and resets all
 * run-local state.
 */
#include "engine/scene/application.h"

#include "engine/assets/registry.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/data_lock.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

struct RunState {
    LaunchOptions options;
    bool exists = false;
    bool paused = false;
    bool focused = true;
    // Quitting has two stages: quitRequested is a wish left for whoever runs the frames, while
    // quitting marks that teardown has begun.
    bool quitRequested = false;
    bool quitting = false;
    int targetFrameRate = 0;
    // The game time that fixed steps have reached; after the loop in Step it is less than one
    // FixedDelta behind Time::Now.
    double fixedTime = 0;

    Event<bool> onPause;
    Event<bool> onFocus;
    Event<> onQuit;
};

constinit RunLocal<RunState> run;

}  // namespace

Application::Application(LaunchOptions options, const std::function<void(Registry&)>& registerLayers) {
    // Must come before the reset, which would wipe the state of the application already running.
    if (run->exists) throw std::logic_error("an application is already running");
    RunLocalBase::ResetAll();
    // Built first so that they are destroyed last, when nothing needs them any more.
    *detail::objectTable;
    Log::Flush();

    run->exists = true;
    run->options = std::move(options);
    Log::OnLine().Add(Options().logListener);
    Screen::Resize(Options().width, Options().height);
    if (Options().seed) Random::Seed(*Options().seed);
    if (Options().clock) Clock::Simulate(*Options().clock);
    try {
        // Before anything of the run can write there.
        DataLock::Take();
        registerLayers(Registry::Current());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the reset happens here; otherwise
        // "exists" would stay true and the next application would be refused.
        RunLocalBase::ResetAll();
        throw;
    }
}

Application::~Application() {
    // Set before the notices, so that handlers already see IsQuitting as true. The notices in turn
    // precede the unloading, while the scenes' objects are still there to receive them.
    run->quitting = true;
    run->onQuit.Raise();
    Lifecycle::TellQuit();
    SceneManager::UnloadEverything();
    Lifecycle::Sweep();
    Registry::Current().Run(Phase::Shutdown);
    Log::Flush();
    RunLocalBase::ResetAll();
}

void Application::Launch() {
    Files::FinishInterruptedChange();
    Registry::Current().Run(LoadGroup::BeforeFirstScene);
    if (!Options().firstScene.empty()) SceneManager::LoadNow(Options().firstScene);
    Registry::Current().Run(LoadGroup::AfterFirstScene);
}

void Application::Step(double seconds, Drawing drawing) {
    Registry& registry = Registry::Current();
    Time::Advance(seconds);
    Log::Flush();
    SceneManager::AdvanceOperations();
    // A scene just left is freed before the one coming makes its things, which then have its memory to use.
    Lifecycle::FreeDestroyed();

    registry.Run(Phase::Input);
    Lifecycle::RunStarts();
    // Catches up in whole steps and carries the rest over. If FixedDelta were 0.02, a first frame
    // reaching 0.05 would run two steps and leave 0.01 for later; a short frame may run none.
    while (run->fixedTime + Time::FixedDelta <= Time::Now()) {
        run->fixedTime += Time::FixedDelta;
        Lifecycle::RunFixedUpdates();
        registry.Run(Phase::Physics);
    }
    Lifecycle::RunUpdates();
    Scheduler::RunRoutinesAndCalls();
    registry.Run(Phase::Tweens);
    Lifecycle::RunLateUpdates();
    registry.Run(Phase::Late);

    if (drawing == Drawing::Draw) Draw();
    // Comes between drawing and presenting, so routines waiting for the end of the frame can still
    // read the drawn screen. It runs when drawing is skipped too.
    Scheduler::RunEndOfFrame();
    if (drawing == Drawing::Draw) registry.Run(Phase::Present);
    Lifecycle::Sweep();
}

void Application::Draw() {
    Registry::Current().Run(Phase::DrawWorld);
    Registry::Current().Run(Phase::DrawScreens);
}

void Application::SetPaused(bool paused) {
    // Stores the new value and compares the old one, so a repeated call sends nothing and handlers
    // already see the new state.
    if (std::exchange(run->paused, paused) == paused) return;
    run->onPause.Raise(paused);
    Lifecycle::TellPause(paused);
    if (paused) Registry::Current().Run(Phase::Pause);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(run->focused, focused) == focused) return;
    run->onFocus.Raise(focused);
    Lifecycle::TellFocus(focused);
}

const LaunchOptions& Application::Options() {
    return run->options;
}
bool Application::IsPaused() {
    return run->paused;
}
bool Application::IsFocused() {
    return run->focused;
}
void Application::Quit() {
    run->quitRequested = true;
}
bool Application::IsQuitRequested() {
    return run->quitRequested;
}
bool Application::IsQuitting() {
    return run->quitting;
}
int Application::TargetFrameRate() {
    return run->targetFrameRate;
}
void Application::SetTargetFrameRate(int rate) {
    run->targetFrameRate = rate;
}
Event<bool>& Application::OnPause() {
    return run->onPause;
}
Event<bool>& Application::OnFocus() {
    return run->onFocus;
}
Event<>& Application::OnQuit() {
    return run->onQuit;
}

}  // namespace dollhouse
