/*
 * Plays a transition's cover and uncover without replacing the current scene. Once the screen is
 * covered, the plain kind may run an advertisement, while the offers kind asks the scene offers
 * and can load an offer's scene additively. Both then wait for loadables, the least duration and
 * permission before completing and calling back. In the offers kind, target_scene differing from
 * transition_name marks that an offer has redirected the transition.
 */
#include "framework/services/scenes/simulated_transitions.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/catched_exception.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/core/ui/service_fade.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "framework/services/scenes/scene_log.h"

namespace dollhouse {
namespace {

void SwitchOffListener(const Scene& scene) {
    for (const Ref<Transform>& root : scene.Roots()) {
        // Stops at the first root that has a listener, so further ones stay enabled.
        if (const auto listener = root->GetComponent<AudioListener>()) return listener->SetEnabled(false);
    }
}

}  // namespace

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads,
                                                         float override_duration)
    : TransitionHandler(SceneLoaderBase::transition_simulation, override_duration),
      screen_changed(std::move(screen_changed)),
      show_ads(std::move(show_ads)) {
    visible_loading_ui = false;
    fade_color = Color::Black();
}

void SimulationTransitionHandler::PrepareTransition() {
    SceneLog::Info("Prepare simulation transition without change scene");
    Cover([this] {
        // Listeners hear that the screen is covered before any advertisement or offer appears.
        ScreenObscured();
        ScreenGotObscured();
    });
}

void SimulationTransitionHandler::ScreenGotObscured() {
    if (!show_ads.IsAlive() || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
    // Subscribes before the call, so that a visibility change made inside show_ads is not missed.
    ContinueLoadAfterAds();
    show_ads();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WaitUntilReady(Time::RealNow());
    CompleteAndCallBack();
}

Routine SimulationTransitionHandler::WaitUntilReady(double startTime) {
    // Checked first so that the loading UI appears only when something has to be loaded.
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (visible_loading_ui) ServiceFade::ShowLoadingUI();
        co_await SceneLoaderBase::LoadResourcesAction();
    }
    co_await WaitAnimation(startTime);
    while (!allow_done_transition) co_await NextFrame();
}

void SimulationTransitionHandler::CompleteAndCallBack() {
    // The transition is completed first, so the callback runs with it already over.
    Complete();
    SceneLog::Info("Simulation call Screen Changed event");
    Catching("On Screen Changed", screen_changed);
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed,
                                                                     float override_duration)
    : SimulationTransitionHandler(std::move(screen_changed), nullptr, override_duration),
      transition_name(std::move(transition_name)) {
    // The parameter of the same name has been moved from, hence the explicit member access.
    target_scene = this->transition_name;
}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
    // The given name plays the scene being left. With "LevelEnd" and an offer scene "Promo",
    // target_scene turns from LevelEnd into Promo here if the offer accepts, and LoadAction later
    // turns it back.
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(transition_name, SceneLoaderBase::transition_simulation);
    if (reply == OfferReply::Skipped) return ContinueLoad();
    if (reply == OfferReply::ShowWithAds) return ContinueLoadAfterAds();

    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLog::Info("Load Offer scene: " + target_scene);
    const auto load = SceneManager::LoadAsync(target_scene, LoadMode::Additive);
    // If the load cannot start, the transition finishes as though no offer had been shown.
    StartLoadAction(load ? ShowOfferScene(load) : LoadAction());
}

Routine SimulationTransitionOffersHandler::ShowOfferScene(std::shared_ptr<SceneOperation> load) {
    co_await WaitAnimation(Time::RealNow());
    while (!load->IsDone()) co_await NextFrame();
    const Ref<Scene> scene = SceneManager::Find(target_scene);
    // The load ended without producing the scene, so go straight to the finish.
    if (!scene) {
        co_await LoadAction();
        co_return;
    }
    SwitchOffListener(*scene);
    SceneManager::SetActive(scene);
    ServiceFade::HideLoadingUI();
    // ContinueLoad ignores calls while loadAction is set. Clearing it lets CompleteOffer start
    // LoadAction once the offer is done.
    loadAction = {};
    Uncover();
    CanvasConstructor::CreateEventSystemIfNotExist();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    SceneLog::Info("Complete offer");
    // Covers the screen again, so that the offer's scene is unloaded out of sight.
    Cover([this] { ContinueLoad(); });
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    // Taken before the unload, whose time then counts towards the least duration.
    const double startTime = Time::RealNow();
    if (target_scene != transition_name) {
        const auto unload = SceneManager::UnloadAsync(SceneManager::Find(target_scene));
        while (unload && !unload->IsDone()) co_await NextFrame();
        target_scene = transition_name;
    }
    co_await WaitUntilReady(startTime);
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    CompleteAndCallBack();
}

}  // namespace dollhouse
