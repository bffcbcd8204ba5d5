/*
 * Tries to show a fullscreen ad for the scene being left and reports ShowWithAds only when one is
 * visible. TryShow leaves the scene rule and the source of the ad to the subclass, through
 * CanBeShown and Manager; a refused scene requests no ad.
 */
#include "framework/services/ads/interstitial_offers.h"

#include "framework/services/ads/ads_manager.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {

OfferReply InterstitialOffer::TryShow(const std::string& current_scene, const std::string&) {
    if (!CanBeShown(current_scene) || !AdsManager::ShowInternal(AdType::Interstitial, Manager()))
        return OfferReply::Skipped;
    // One that failed on the spot leaves nothing to wait for.
    if (!AdsInterop::isFullscreenAdVisible()) return OfferReply::Skipped;
    // Runs only once the ad is visible, so overrides do not see failed attempts.
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoaderBase::zero_scene && !ScenesList().contains(current_scene);
}

IMediationManager* InterstitialAdsBaseOffer::Manager() const {
    return AdsManager::current();
}

bool PromoInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoaderBase::zero_scene && !AdsInterop::AllowAdditionalAd() &&
           ScenesList().contains(current_scene);
}

IMediationManager* PromoInterAdBaseOffer::Manager() const {
    return AdsManager::promo();
}

}  // namespace dollhouse
