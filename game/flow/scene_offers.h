#pragma once

#include <limits>
#include <string>

#include "framework/services/ads/banner_lifecycle.h"
#include "framework/services/ads/interstitial_offers.h"
#include "framework/services/rateme/rate_me_offer.h"

namespace dollhouse {

/// An interstitial on leaving any scene but the menu, the rating scene and the grown-ups' page.
class InterstitialAdsOffer final : public InterstitialAdsBaseOffer {
public:
    InterstitialAdsOffer();
    SceneNames ScenesList() const override { return not_allowed_interstitial; }

private:
    SceneNames not_allowed_interstitial;
};

/// While the ordinary advertisements are off, a promotion on leaving the first, second or third floor.
class PromoInterAdOffer final : public PromoInterAdBaseOffer {
public:
    PromoInterAdOffer();
    SceneNames ScenesList() const override { return showInterAfterScenes; }

private:
    SceneNames showInterAfterScenes;
};

/// Keeps the screen awake from the first collection of the offers on, and takes part in no walk.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override { return slepless_scenes; }
    bool IsNeverSleepScreen() const override { return true; }

private:
    SceneNames slepless_scenes;
};

namespace RateMePlugin {

/// Asks for a rating at the third change out of a floor, once a run.
class RateMeOffer final : public RataMeBaseOffer {
public:
    RateMeOffer();
    SceneNames ScenesList() const override { return rate_me_after_end; }
    std::string OfferScene() const override;
    float Interval(const std::string&) override { return std::numeric_limits<float>::max(); }
    bool CanBeShown(const std::string& current_scene) override;

private:
    int counter = 0;
    SceneNames rate_me_after_end;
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
