/*
 * Holds the game's rules for which scenes get interstitials, promotions, the rating request and
 * the banner. Each offer's constructor turns a list of Scenes into names for its base class to
 * work with, and the rating offer also counts the times it is asked. The banner lifecycle answers
 * by scene name and leaves the remaining positions to its base.
 */
#include "game/flow/scene_offers.h"

#include "framework/core/utils.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/ads/ads_manager.h"
#include "game/flow/scene_loader.h"

namespace dollhouse {
namespace {

using enum Scenes;

constexpr int ChangesBeforeRating = 2;

SceneNames Names(std::initializer_list<Scenes> scenes) {
    SceneNames names;
    for (Scenes scene : scenes) Utils::Add(names, scene);
    return names;
}

}  // namespace

// This list names the scenes that are left out, whereas the promotion and rating lists below name
// the scenes that are included. A new scene therefore gets interstitials unless it is added here,
// but no promotion or rating request until it is added there.
InterstitialAdsOffer::InterstitialAdsOffer() : not_allowed_interstitial(Names({MainMenu, RateMeScene, HomeADSBox})) {}

PromoInterAdOffer::PromoInterAdOffer() : showInterAfterScenes(Names({FirstFloor, SecondFloor, ThirdFloor})) {}

RateMePlugin::RateMeOffer::RateMeOffer()
    : rate_me_after_end(
          Names({FirstFloor, SecondFloor, ThirdFloor, Basement, Hypermarket_Floor_01, Hypermarket_Floor_02,
                 Hypermarket_Floor_03, Hypermarket_Floor_04, Hypermarket_Floor_05})) {}

std::string RateMePlugin::RateMeOffer::OfferScene() const {
    return SceneName(RateMeScene);
}

// Asking has a side effect, so this should be called once for each change of scene. The base class
// is asked first, and its refusal leaves the counter alone. The calls it accepts count 1, 2 and 3,
// and only 3 is greater than ChangesBeforeRating, so the third is the first to pass.
bool RateMePlugin::RateMeOffer::CanBeShown(const std::string& current_scene) {
    return RataMeBaseOffer::CanBeShown(current_scene) && ++counter > ChangesBeforeRating;
}

void GameBannerLifecycle::Install() {
    AwakeStatic::Done(typeid(GameBannerLifecycle));
    // AdsManager receives ownership of the lifecycle through the unique pointer.
    AdsManager::SetBannerLifecycle(std::make_unique<GameBannerLifecycle>());
}

bool GameBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
    return !Names({MainMenu, RateMeScene}).contains(scene_name);
}

AdPosition GameBannerLifecycle::GetPositionOnScene(const std::string& scene_name) const {
    // A name that is not one of the game's scenes becomes None here and so gets the base class's
    // position.
    return SceneNamed(scene_name) == HomeADSBox ? AdPosition::TopCenter
                                                : SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}

}  // namespace dollhouse
