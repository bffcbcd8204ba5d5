/*
 * Keeps one pause state, fed by the application's own pause events and by SetPause. Both end in
 * ApplyPauseState, which sets the time scale and the sound and then tells the subscribers.
 * TweenInit is one of these: it stops the running tweens and later resumes just those.
 */
#include "framework/core/pause_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/core/ads_interop.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"

namespace dollhouse {
namespace {

struct Pause {
    SafeEvent<bool> pauseEvent;
    bool pauseState = false;
    // False while a pause made through SetPause holds; application events are then ignored.
    bool allowAppPause = true;
};

constinit RunLocal<Pause> state;
constinit RunLocal<std::vector<Tween>> pausedTweens;

/// Undoes any other change of the time scale for as long as the pause lasts.
Routine UpdateTimeScale() {
    while (state->pauseState) {
        Time::SetScale(0);
        co_await NextFrame();
    }
}

void ApplyPauseState(bool newState) {
    // The state changes before anything else: UpdateTimeScale tests it, and a handler that asks
    // for the same state again returns here. Lifting the pause sets the scale to 1, whatever it
    // was before.
    if (std::exchange(state->pauseState, newState) == newState) return;
    Time::SetScale(newState ? 0 : 1);
    AudioListener::SetPaused(newState);
    if (newState) CoroutineHandler::Start(UpdateTimeScale(), false);
    state->pauseEvent.Invoke(newState);
}

void OnApplicationPause(bool appPause) {
    if (!state->allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
    VyrDebugExtensions::Log(VyrDebug::SceneLoader,
                            "App pause changed to " + BoolText(appPause) + " by OnApplicationPause");
    ApplyPauseState(appPause);
}

}  // namespace

void PauseManager::StaticAwake() {
    AwakeStatic::Done(typeid(PauseManager));
    ApplicationEventAgent::OnPause().Add(OnApplicationPause);
}

SafeEvent<bool>& PauseManager::OnPause() {
    return state->pauseEvent;
}
bool PauseManager::IsPaused() {
    return state->pauseState;
}

void PauseManager::SetPause(bool pause) {
    // Equality means that the lock has to change. SetPause(true) during an application pause
    // changes only the lock, so the return to the foreground no longer resumes the game.
    if (state->allowAppPause == pause) {
        state->allowAppPause = !pause;
        VyrDebugExtensions::Log(VyrDebug::SceneLoader, pause ? "App pause locked" : "App pause unlocked");
    }
    ApplyPauseState(pause);
}

void TweenInit::InitDefault() {
    AwakeStatic::Done(typeid(TweenInit));
    PauseManager::OnPause().Add(OnPause);
}

void TweenInit::OnPause(bool paused) {
    if (!paused) {
        for (const Tween& tween : std::exchange(*pausedTweens, {})) tween.Play();
        return;
    }
    // With A already paused and B and C running, the list afterwards is A, B, C; taking away A
    // leaves B and C to be played on resume.
    const std::vector<Tween> before = Tweens::Paused();
    if (Tweens::PauseAll() == 0) return;
    *pausedTweens = Tweens::Paused();
    std::erase_if(*pausedTweens, [&](const Tween& tween) { return std::ranges::count(before, tween) > 0; });
}

}  // namespace dollhouse
