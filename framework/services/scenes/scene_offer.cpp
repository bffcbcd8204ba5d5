/*
 * Decides when an offer may interrupt a transition and how the interrupted transition resumes.
 * TryShow filters by scene, delay and reachability, then redirects the target to the offer's
 * scene; OnComplete restarts the delay and lets the journey continue. The sleepless offer uses the
 * same consultation merely to switch the screen's sleep setting, and never diverts anything.
 */
#include "framework/services/scenes/scene_offer.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {

std::string SceneOfferBase::target_scene() {
    return SceneLoaderBase::GetTargetSceneName();
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& name) {
    return name.empty() || name == SceneLoaderBase::none_scene || !SceneExistInBuild(name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& name) {
    return SceneManager::Exists(name);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const std::string own = OfferScene();
    if (target_scene == own) {
        VyrDebugExtensions::Error(
            VyrDebug::SceneLoader,
            "You can't call transition to " + own + "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    if (current_scene == own || (!allowOnSameScene && current_scene == target_scene)) return OfferReply::Skipped;
    if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

    const OfferReply reply = OnShow(current_scene);
    // OnShow may still decline, so the target changes only after its reply.
    if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(own);
    return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Device::GetReachability() != Reachability::None && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // An offer completed at 100 with the default interval of 65 stays blocked up to and including
    // 165. The initial value is so low that the first showing is not delayed.
    return Time::Now() > last_show_time + Interval(current_scene);
}

void SceneOfferBase::OnComplete() {
    // Set before completing, since that may start a transition which asks this offer again.
    last_show_time = Time::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    // Without a running transition, the scene saved by the last offer check is loaded instead.
    if (const auto transition = SceneLoaderBase::GetTransitionHandler()) return transition->CompleteOffer(offer);
    const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
    VyrDebugExtensions::Log(VyrDebug::SceneLoader, "Complete Offer and continue load: " + suspended);
    SceneLoaderBase::SwitchToScene(suspended);
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    Device::KeepScreenAwake(neverSleep);
}

bool SleeplessSceneBaseOffer::IsEmpty() {
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    // With the screen kept awake everywhere there is nothing to switch per scene, so the offer
    // applies the setting once and reports itself empty to stay out of the list.
    SetSleepTimeout(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    // An offer whose scenes are gone is about to leave the list, so it first lets the screen sleep
    // again.
    SetSleepTimeout(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // Reloading the same scene leaves the setting as it is.
    if (current_scene != target_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

}  // namespace dollhouse
