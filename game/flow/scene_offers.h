#pragma once

#include "framework/services/ads/banner_lifecycle.h"
#include "framework/services/ads/interstitial_offers.h"
#include "framework/services/rateme/rate_me_offer.h"

namespace dollhouse {

class InterstitialAdsOffer final : public InterstitialAdsBaseOffer {
public:
    SceneNames ScenesList() const override;
};

class PromoInterAdOffer final : public PromoInterAdBaseOffer {
public:
    SceneNames ScenesList() const override;
};

class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override { return {}; }
    bool IsNeverSleepScreen() const override { return true; }
};

namespace RateMePlugin {

/// Asks for a rating at the third change out of a floor, once a run.
class RateMeOffer final : public RataMeBaseOffer {
public:
    SceneNames ScenesList() const override;
    std::string OfferScene() const override;
    float Interval(const std::string&) override { return std::numeric_limits<float>::max(); }
    bool CanBeShown(const std::string& current_scene) override;

private:
    int counter = 0;
};

}  // namespace RateMePlugin

/// Keeps the banner off the menu and the rating scene. On a floor it lies at the bottom, clear of the buttons.
class GameBannerLifecycle final : public SmallBannerAdLifecycle {
public:
    static void Install();

protected:
    bool IsVisibleOnScene(const std::string& scene_name) const override;
    AdPosition GetPositionOnScene(const std::string& scene_name) const override;
};

}  // namespace dollhouse
