/*
 * Creates the advertising managers some seconds after start-up and turns their notices into the
 * game's own events. AwakeManager schedules CreateManager, which builds the main manager,
 * subscribes the callbacks and lets the banner lifecycle show what it had to hold back.
 * Full-screen requests go through ShowInternal, which raises the shared full-screen flag; the
 * closing and failing callbacks lower it again. Callers waiting for a reward stand in two one-time
 * lists, success and failure, which SettleRewards empties together.
 */
#include "framework/services/ads/ads_manager.h"

#include "engine/storage/prefs.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/enum_text.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/ads/ads_log.h"
#include "framework/services/ads/last_page_ad.h"
#include "framework/services/ads/revenue_level_analytics.h"
#include "platform/mediation/mediation.h"

namespace dollhouse {
namespace {

constexpr float CreationDelay = 5;

struct State {
    IMediationManager* current = nullptr;
    IMediationManager* promo = nullptr;
    IBannerView* bannerView = nullptr;
    AdSize bannerSize = AdSize::Unset;
    /// The current one is the last.
    std::vector<std::unique_ptr<BaseBannerLifecycle>> lifecycles;
    std::vector<Handler<InitialConfiguration>> mediationInitializationEvent;
    SafeEvent<> bannerShownEvent, bannerHiddenEvent;
    SafeEvent<> interstitialShowEvent, interstitialClosedEvent;
    SafeEvent<> rewardedShowEvent, rewardedClosedEvent, rewardedCompletedEvent;
    SafeEvent<> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
};

constinit RunLocal<State> state;

/// The other list is dropped first, so that a callback may ask for another advertisement.
void SettleRewards(bool earned) {
    (earned ? state->rewardedFailOnceEvent : state->rewardedSuccessfulOnceEvent).Clear();
    (earned ? state->rewardedSuccessfulOnceEvent : state->rewardedFailOnceEvent).InvokeAndClear();
}

// Runs a frame late and looks at the flag again: if another advertisement has opened meanwhile,
// the waiting rewards are left for its end to settle.
void FailStrandedRewards() {
    if (!AdsInterop::isFullscreenAdVisible()) SettleRewards(false);
}

/// A reward that was asked for under an interstitial, or during a close, has no advertisement to end it.
void LeaveFullScreen() {
    AdsInterop::SetFullscreenAdVisible(false);
    if (state->rewardedFailOnceEvent || state->rewardedSuccessfulOnceEvent) NextFrameCall::Add(&FailStrandedRewards);
}

void CallbackInterstitialClosed() {
    AdsLog::Info("Callback Interstitial Ad Closed");
    state->interstitialClosedEvent.Invoke();
    LeaveFullScreen();
}

void CallbackInterstitialFail(const std::string& error) {
    AdsLog::Warning("Interstitial Ad Failed to Show: " + error);
    LeaveFullScreen();
    // Raised after the flag is lowered, so a handler may open another advertisement at once; with
    // the flag still up, ShowInternal would only answer that one is visible.
    state->interstitialClosedEvent.Invoke();
}

void CallbackRewardCompleted() {
    AdsLog::Info("Callback Rewarded Ad Completed");
    // Spends the success list and drops the failure list, so the close that follows does not call
    // this reward's fail as well.
    SettleRewards(true);
    state->rewardedCompletedEvent.Invoke();
}

void CallbackRewardFail(const std::string& error) {
    AdsLog::Warning("Rewarded Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    SettleRewards(false);
    state->rewardedClosedEvent.Invoke();
}

void CallbackRewardClosed() {
    AdsLog::Info("Callback Rewarded Ad Closed");
    Mediation::RestartInterstitialInterval();
    // Fails a reward that was closed early, and also one that never opened, since
    // ShowRewardedVideoAd queues this callback then.
    SettleRewards(false);
    state->rewardedClosedEvent.Invoke();
    LeaveFullScreen();
}

void CallbackSaveImpression(const AdImpression& impression) {
    Prefs::SetString(AdsManager::lastNetworkPrefs + EnumText(impression.type), impression.Source());
    RevenueLevelAnalytics::Collect(impression);
}

void CallbackBannerImpression(const AdImpression& impression) {
    AdsLog::Info("Callback Banner Ad Shown");
    CallbackSaveImpression(impression);
}

void CallbackBannerFail(const std::string& error) {
    AdsLog::Info("Callback Banner Ad Failed to Show with error: " + error);
}

void CallMuteSoundsChanged(bool mute) {
    AdsLog::Info("Call Mute Sounds Changed to " + BoolText(mute));
    Mediation::Settings().muteAdSounds = mute;
}

// Shared by the main and the promo manager. For promo these are the only notices followed, so its
// impressions do not reach CallbackSaveImpression.
void FollowInterstitials(IMediationManager& manager) {
    manager.Notices(AdType::Interstitial).OnFailedToShow.Add(&CallbackInterstitialFail);
    manager.Notices(AdType::Interstitial).OnClosed.Add(&CallbackInterstitialClosed);
}

void FollowMainManager(IMediationManager& manager) {
    state->bannerView = &manager.GetBannerView(state->bannerSize);
    state->bannerView->notices.OnImpression.Add(&CallbackBannerImpression);
    state->bannerView->notices.OnFailedToLoad.Add(&CallbackBannerFail);
    FollowInterstitials(manager);
    manager.Notices(AdType::Interstitial).OnImpression.Add(&CallbackSaveImpression);
    AdNotices& rewarded = manager.Notices(AdType::Rewarded);
    rewarded.OnImpression.Add(&CallbackSaveImpression);
    rewarded.OnFailedToShow.Add(&CallbackRewardFail);
    rewarded.OnCompleted.Add(&CallbackRewardCompleted);
    rewarded.OnClosed.Add(&CallbackRewardClosed);
}

IMediationManager* BuildMainManager(int formats) {
    // Only an explicit Denied sends "0"; any other consent status sends "1".
    const bool denied = Mediation::Settings().userConsent == ConsentStatus::Denied;
    const ManagerRequest request{
        0,
        formats,
        {{Mediation::DataProcessingExtra, "LDU"}, {Mediation::AdvertiserTrackingExtra, denied ? "0" : "1"}}};
    try {
        // Passes a copy of the waiting handlers. If Build throws, the original list remains for a
        // later CreateManager, which clears it only on success.
        return &Mediation::Build(request, std::vector(state->mediationInitializationEvent));
    } catch (const NotSupportedError& e) {
        AdsLog::Error(e.what());
    } catch (const std::exception& e) {
        VyrDebugExtensions::Exception(VyrDebug::ADS, "Initialization", e);
    }
    return nullptr;
}

}  // namespace

void AdsManager::InitializationEvent::operator+=(const Handler<InitialConfiguration>& handler) const {
    if (current()) {
        // Once the manager exists the gathered list is no longer used, so the handler goes to
        // Build with a default request.
        Mediation::Build({}, {handler});
    } else {
        state->mediationInitializationEvent.push_back(handler);
    }
}

void AdsManager::InitializationEvent::operator-=(const Handler<InitialConfiguration>& handler) const {
    auto& gathered = state->mediationInitializationEvent;
    // Removes one match only, and finds nothing once CreateManager has handed the list over.
    if (const auto found = std::ranges::find(gathered, handler); found != gathered.end()) gathered.erase(found);
}

void AdsManager::AwakeManager() {
    // Throws when the settings switch start-up steps off, and then no manager is scheduled.
    AwakeStatic::Done(typeid(AdsManager));
    VyrDebugExtensions::SetEnabled(VyrDebug::ADS, Mediation::Preset().debugMode);
    smallBannerLifecycle();  // It has to hear of the first fade.
    DelayedCallHandler::DelayedCallScaled(&CreateManager, CreationDelay, true);
}

void AdsManager::CreateManager() {
    // A direct call may come before the delayed one, which then finds the manager made and
    // returns.
    if (current()) return;
    Mediation::RestartInterstitialInterval();
    Mediation::Settings().eventsOnMainThread = true;
    Mediation::Settings().allowInterstitialWhenVideoCostsAreLower = true;

    MediationPreset& preset = Mediation::Preset();
    // Takes the size out of the preset and leaves Unset there. A size already in the state wins;
    // if both are Unset, Banner is used.
    const AdSize presetSize = std::exchange(preset.bannerSize, AdSize::Unset);
    if (state->bannerSize == AdSize::Unset)
        state->bannerSize = presetSize == AdSize::Unset ? AdSize::Banner : presetSize;

    const AdTypeFlags enabled =
        AdsInterop::InitAndGetAd(static_cast<AdTypeFlags>(preset.allowedFormats), AdTypeFlags::None);
    // Keeps the formats that are both enabled and allowed: enabled 110 and allowed 011 in binary
    // give 010. This relies on both kinds of flags using the same bits.
    state->current = BuildMainManager(static_cast<int>(enabled) & preset.allowedFormats);
    if (!current()) return;
    state->mediationInitializationEvent.clear();
    AdsInterop::OnMuteSoundsChanged().Add(&CallMuteSoundsChanged);
    FollowMainManager(*current());
    current()->SetAppReturnAdsEnabled(true);

    RevenueLevelAnalytics::Init();
    if (enabled != AdTypeFlags::None && !current()->IsTestAdMode()) LastPageAd::Init();
    // Earlier attempts were refused for want of a banner view, so the wish is applied now that one
    // exists.
    smallBannerLifecycle().RestoreImpression();

    // The promo manager is built only when no type is enabled, and needs a second id because its
    // request carries index 1.
    if (preset.managerIds.size() >= 2 && enabled == AdTypeFlags::None) {
        state->promo = &Mediation::Build({1, FormatBit(AdType::Interstitial), {}});
        FollowInterstitials(*promo());
    }
}

IMediationManager* AdsManager::current() {
    return state->current;
}

IMediationManager* AdsManager::promo() {
    return state->promo;
}

IBannerView* AdsManager::bannerView() {
    return state->bannerView;
}

SafeEvent<>& AdsManager::OnBannerShown() {
    return state->bannerShownEvent;
}

SafeEvent<>& AdsManager::OnBannerHidden() {
    return state->bannerHiddenEvent;
}

SafeEvent<>& AdsManager::OnInterstitialShown() {
    return state->interstitialShowEvent;
}

SafeEvent<>& AdsManager::OnInterstitialClosed() {
    return state->interstitialClosedEvent;
}

SafeEvent<>& AdsManager::OnRewardedShown() {
    return state->rewardedShowEvent;
}

SafeEvent<>& AdsManager::OnRewardedComplete() {
    return state->rewardedCompletedEvent;
}

SafeEvent<>& AdsManager::OnRewardedClosed() {
    return state->rewardedClosedEvent;
}

bool AdsManager::IsAdReady(AdType type) {
    if (type == AdType::Banner) return bannerView() && bannerView()->IsReady();
    return current() && current()->IsReady(type);
}

std::string AdsManager::GetInfoLastActiveAd(AdType type) {
    return Prefs::GetString(lastNetworkPrefs + EnumText(type));
}

void AdsManager::ResetLastInterstitialTime() {
    Mediation::RestartInterstitialInterval();
}

BaseBannerLifecycle& AdsManager::smallBannerLifecycle() {
    // The nullptr matters: the default constructor asks for smallBannerLifecycle itself and, with
    // the list still empty, would recurse without end.
    if (state->lifecycles.empty()) SetBannerLifecycle(std::make_unique<SmallBannerAdLifecycle>(nullptr));
    return *state->lifecycles.back();
}

void AdsManager::SetBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle) {
    // Replaced lifecycles stay alive, so references to them remain valid, but IsAllowedToShow
    // accepts only the last one.
    state->lifecycles.push_back(std::move(lifecycle));
}

void AdsManager::ShowSmallBanner(AdPosition position) {
    SetBannerPosition(position);
    ShowSmallBanner();
}

// Asking for the banner before its view exists raises the hidden event, not the shown one.
void AdsManager::SetBannerActiveInternal(bool active) {
    (active && bannerView() ? OnBannerShown() : OnBannerHidden()).Invoke();
    if (bannerView()) bannerView()->SetActive(active);
}

bool AdsManager::ShowInterstitial(bool) {
    const bool shown = ShowInternal(AdType::Interstitial, current());
    // Deferred by a frame so that this call returns before the closed handlers run.
    if (!shown) NextFrameCall::Add(&CallbackInterstitialClosed);
    return shown;
}

bool AdsManager::ShowRewardedVideoAd(bool) {
    const bool shown = ShowInternal(AdType::Rewarded, current());
    if (!shown) NextFrameCall::Add(&CallbackRewardClosed);
    return shown;
}

bool AdsManager::TryShowRewardedVideoAd(const Action& successful, const Action& fail, bool, bool) {
    // Listed before the request, which a provider may refuse before it returns.
    state->rewardedFailOnceEvent.Add(fail);
    state->rewardedSuccessfulOnceEvent.Add(successful);
    // Both callbacks stay listed. A rewarded advertisement on screen settles them itself; after an
    // interstitial, LeaveFullScreen queues FailStrandedRewards.
    if (AdsInterop::isFullscreenAdVisible()) {
        AdsLog::Warning("Rewarded video ad already displayed, subscribed to current shown.");
        return true;
    }
    if (ShowRewardedVideoAd()) return true;
    // The fail callback stays listed, because the CallbackRewardClosed queued by
    // ShowRewardedVideoAd calls it in the next frame.
    state->rewardedSuccessfulOnceEvent.Remove(successful);
    return false;
}

bool AdsManager::Show(AdType type) {
    if (type != AdType::Banner) return ShowInternal(type, current());
    ShowSmallBanner();
    return true;
}

bool AdsManager::ShowInternal(AdType type, IMediationManager* manager) {
    if (type != AdType::Interstitial && type != AdType::Rewarded) return false;
    const std::string show = "Show " + EnumText(type);
    if (AdsInterop::isFullscreenAdVisible()) {
        AdsLog::Error(show + " failed: Fullscreen Ad already visible");
        // Counts as shown, so ShowInterstitial and ShowRewardedVideoAd queue no closed callback
        // while the other advertisement is still up.
        return true;
    }
    if (!manager) {
        AdsLog::Error(show + " failed: Ads Manager bridge not created");
        return false;
    }
    if (!manager->IsReady(type)) {
        AdsLog::Info(show + " failed. Ad not ready.");
        return false;
    }
    // Raised before Show, since a manager may report failure before it returns; set afterwards,
    // the flag would stay up with nothing on screen.
    AdsInterop::SetFullscreenAdVisible(true);
    (type == AdType::Rewarded ? OnRewardedShown() : OnInterstitialShown()).Invoke();
    AdsLog::Info("Call " + show);
    manager->Show(type);
    return true;
}

}  // namespace dollhouse
