/*
 * Drives the stages common to all transitions. IsValid accepts a handler and schedules its start
 * for the next frame, the derived class covers the screen and consults the offers, and
 * ContinueLoad starts its LoadAction, directly or after an advertisement has gone. Complete then
 * uncovers the screen and ends the transition. Delayed steps check that this handler is still the
 * running one, so a stopped or replaced transition goes no further.
 */
#include "framework/services/scenes/transition_handler.h"

#include "engine/core/time.h"
#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/core/ui/service_fade.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "framework/services/scenes/scene_log.h"

namespace dollhouse {
namespace {

float OrDefault(float duration) {
    // Any negative duration selects the default, while 0 is kept and means no fade time.
    return duration < 0 ? SceneLoaderBase::transition_duration() : duration;
}

// The owner sits in the coroutine's frame, which keeps the handler alive while its routine runs,
// even after the loader has let go of it.
Routine Keeping([[maybe_unused]] std::shared_ptr<TransitionHandler> owner, Routine routine) {
    co_await std::move(routine);
}

}  // namespace

TransitionHandler::TransitionHandler(std::string scene, float duration)
    : fade_out_duration(OrDefault(duration)), fade_in_duration(fade_out_duration), target_scene(std::move(scene)) {}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = OrDefault(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = OrDefault(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handle_loadables = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
    animation_duration = duration;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    SceneLog::Info("Allow scene activation state changed to " + BoolText(allow));
    allow_done_transition = allow;
    return *this;
}

void TransitionHandler::Stop() {
    const auto running = SceneLoaderBase::GetTransitionHandler();
    if (!running) return;
    SceneLog::Info("Stop transition action");
    running->loadAction.Stop();
    // A load left on hold would block every later one.
    if (!running->allow_done_transition) running->AllowSceneActivation();
    // Makes Complete uncover the screen without a fade.
    running->fade_out_duration = 0;
    running->Complete();
}

bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
        SceneLog::Error("Switch to Null scene is impossible!");
        return false;
    }
    // loadAction marks a handler that has begun loading, and such a handler cannot start over.
    if (loadAction) {
        SceneLog::Error("The current transition is considered completed and cannot be reused.");
        return false;
    }
    _loadState = LoadState::WaitOfPrepare;
    // More than a check: success also schedules the start. Options set later in the same frame
    // still count, since the preparation reads them afterwards.
    NextFrameCall::Add(WhileRunning([this] { NextFrameInit(); }));
    return true;
}

void TransitionHandler::NextFrameInit() {
    // Two accepted calls in one frame queue two starts; the first moves the state to Prepare and
    // the second ends here.
    if (_loadState != LoadState::WaitOfPrepare) {
        return SceneLog::Info("The call init the scene transition, was ignored since init already started.");
    }
    _loadState = LoadState::Prepare;
    PrepareTransition();
}

Action TransitionHandler::WhileRunning(std::function<void()> step) {
    // The weak pointer lets a pending callback outlast the handler without keeping it alive. The
    // lock holds the handler for the duration of the step, which the captured `this` in the steps
    // depends on.
    return [weak = weak_from_this(), step = std::move(step)] {
        const auto self = weak.lock();
        if (self && self == SceneLoaderBase::GetTransitionHandler()) step();
    };
}

void TransitionHandler::Cover(std::function<void()> next) {
    // Fading in refers to the cover, not the scene: this duration darkens the screen, and
    // fade_out_duration reveals it.
    ServiceFade::FadeScreen(1, fade_in_duration, WhileRunning(std::move(next)), fade_color);
}

void TransitionHandler::Uncover() {
    ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
}

void TransitionHandler::ScreenObscured() {
    if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    if (reply == OfferReply::ShowWithAds) {
        ContinueLoadAfterAds();
    } else {
        ContinueLoad();
    }
    return reply;
}

void TransitionHandler::ContinueLoadAfterAds() {
    // Loading stays on hold until the event reports that the advertisement is hidden.
    AdsInterop::OnFullscreenAdVisibilityChanged().Add(this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    // The advertisement appearing is reported too; only its disappearance continues the
    // transition.
    if (adsVisible) return;
    AdsInterop::OnFullscreenAdVisibilityChanged().Remove(this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
    SceneLog::Info("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    // Guards against a second load when several paths ask to continue.
    if (loadAction) {
        return SceneLog::Info(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
    }
    SceneLog::Info("Start coroutine of Load scene resources");
    StartLoadAction(LoadAction());
}

void TransitionHandler::StartLoadAction(Routine routine) {
    const auto self = shared_from_this();  // The routine may complete the transition in its first step.
    // A handler that is no longer running drops the routine without starting it.
    if (self == SceneLoaderBase::GetTransitionHandler())
        loadAction = CoroutineHandler::Start(Keeping(self, std::move(routine)));
}

Routine TransitionHandler::WaitAnimation(double startTime) const {
    // With a start at 10, a duration of 2 and the time now 11.5, 0.5 seconds remain. At 13 the
    // result is -1 and there is no wait.
    const auto left = static_cast<float>(startTime + animation_duration - Time::RealNow());
    if (left > 0) co_await WaitRealSeconds(left);
}

void TransitionHandler::Complete() {
    // Stop can complete a transition that still waits for an advertisement. Left subscribed, it
    // would try to continue loading when the advertisement goes.
    AdsInterop::OnFullscreenAdVisibilityChanged().Remove(this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
    CanvasConstructor::CreateEventSystemIfNotExist();
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    Uncover();
    SceneLoaderBase::CompleteTransition();
}

}  // namespace dollhouse
