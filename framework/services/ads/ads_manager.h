#pragma once

#include <memory>
#include <string>

#include "framework/core/ads_interop.h"
#include "framework/services/ads/banner_lifecycle.h"
#include "platform/mediation/provider.h"

namespace dollhouse {

/// The one entry to advertising. Its managers are made some seconds into the run; until then nothing is ready.
class AdsManager {
public:
    static constexpr const char* lastNetworkPrefs = "LastActiveNetwork";

    /// Told when the main manager has initialised, or at once if it has.
    struct InitializationEvent {
        void operator+=(const Handler<InitialConfiguration>& handler) const;
        void operator-=(const Handler<InitialConfiguration>& handler) const;
    };

    static void AwakeManager();
    static void CreateManager();

    /// Each is null until it is made, which may be never.
    static IMediationManager* current();
    static IMediationManager* promo();
    static IBannerView* bannerView();

    static InitializationEvent onMediationManagerInitialized() { return {}; }
    static SafeEvent<>& OnBannerShown();
    static SafeEvent<>& OnBannerHidden();
    static SafeEvent<>& OnInterstitialShown();
    /// Like OnRewardedClosed, also raised when nothing could be shown.
    static SafeEvent<>& OnInterstitialClosed();
    static SafeEvent<>& OnRewardedShown();
    static SafeEvent<>& OnRewardedComplete();
    static SafeEvent<>& OnRewardedClosed();

    static bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
    static bool IsAdsEnabled(AdTypeFlags types) { return (AdsInterop::enabledAds() & types) == types; }
    static bool IsAdsProcessing(AdType type) { return current() && current()->IsEnabled(type); }
    static bool IsAdReady(AdType type);
    static bool IsInterstitialReady() { return IsAdReady(AdType::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(AdType::Rewarded); }
    static bool IsDisplayedInterstitial() { return AdsInterop::isFullscreenAdVisible(); }
    static bool IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }
    /// Who served the last advertisement of this type; empty when nobody has.
    static std::string GetInfoLastActiveAd(AdType type);

    /// The mediation layer paces the interstitials.
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0; }
    static void SetInterDelayDone() {}
    static void ResetLastInterstitialTime();

    static BaseBannerLifecycle& smallBannerLifecycle();
    /// Makes the lifecycle the current one, and keeps it for the run.
    static void SetBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle);
    static bool GetBannerVisible() { return smallBannerLifecycle().IsVisible(); }
    static AdSize GetAdSize() { return bannerView() ? bannerView()->Size() : AdSize::Banner; }
    static AdPosition GetAdPos() { return bannerView() ? bannerView()->Position() : AdPosition::BottomCenter; }
    static Vec2 GetBannerSizeInPX() { return bannerView() ? bannerView()->RectInPixels().Size() : Vec2(0, 0); }

    /// These hold until the screen next fades.
    static void HideSmallBanner() { smallBannerLifecycle().Hide(); }
    static void ShowSmallBanner() { smallBannerLifecycle().Show(); }
    static void ShowSmallBanner(AdPosition position);
    static void SetBannerPosition(AdPosition position) { smallBannerLifecycle().SetPositionInternal(position); }
    static void RefreshSmallBanner(AdPosition position, AdSize) { SetBannerPosition(position); }
    static void RefreshSmallBannerForCurrentScene() { smallBannerLifecycle().RefreshForCurrentScene(); }
    /// For the lifecycle only.
    static void SetBannerActiveInternal(bool active);

    /// When these show nothing, the closed event follows in the next frame.
    static void ShowInterstitial() { ShowInterstitial(false); }
    static bool ShowInterstitial(bool ignore_delay);
    static bool ShowRewardedVideoAd(bool ignore_delay = false);

    /// Exactly one of the two is called, once: `successful` if the advertisement is watched to its end.
    static bool TryShowRewardedVideoAd(const Action& successful, const Action& fail, bool successOnDisabled = false,
                                       bool not_used = false);
    static void ShowRewardedAd(const Action& success, const Action& fail) { TryShowRewardedVideoAd(success, fail); }
    static void ShowRewardedElseInterAd(const Action& successful, const Action& fail, bool /*successOnDisabled*/) {
        TryShowRewardedVideoAd(successful, fail);
    }

    static bool Show(AdType type);
    /// Answers whether it counts as shown, as it does when another already fills the screen.
    static bool ShowInternal(AdType type, IMediationManager* manager);
};

/// The older spellings of AdsManager's operations.
class ManagerGoogle : public AdsManager {
public:
    static bool Show(AdType type, const std::string& /*network*/) { return AdsManager::Show(type); }
    static bool IsAdmobEnabled() { return IsAdsEnabled(); }
    static void HideSmallBanner(bool) { AdsManager::HideSmallBanner(); }
    static void ShowSmallBanner(bool, AdPosition position) { AdsManager::ShowSmallBanner(position); }
    static bool ShowInterstitial(bool, bool) { return AdsManager::ShowInterstitial(false); }
    static void ShowFullscreenBanner(bool, bool) { AdsManager::ShowInterstitial(); }
    static bool ShowRewardedVideoAd(bool, bool) { return AdsManager::ShowRewardedVideoAd(false); }
};

}  // namespace dollhouse
