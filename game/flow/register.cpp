/*
 * Enters the flow components, the scene offers and the banner rules in the registry. Components
 * are added under a text name, offers are contributed by type, and the banner rules are handed
 * over as a function to run on load. A component that is missing from this list is not registered
 * by this function.
 */
#include "game/flow/register.h"

#include "engine/assets/registry.h"
#include "game/flow/ad_placement.h"
#include "game/flow/button_click_loader.h"
#include "game/flow/delay_starters.h"
#include "game/flow/fading_scene.h"
#include "game/flow/menu_motions.h"
#include "game/flow/parents_pages.h"
#include "game/flow/scene_buttons.h"
#include "game/flow/scene_offers.h"
#include "game/flow/simple_scene_loader.h"
#include "game/flow/test_behaviours.h"

namespace dollhouse {

void RegisterFlow(Registry& registry) {
    // Each string is a key written separately from the class. The two are equal throughout this
    // list, but renaming a class in C++ does not change its key. NetworkChecker has no entry
    // because it is not a component, and DelayEvent has none because it is only a part of
    // SceneDelayStarter's list.
    registry.Add<ButtonClickLoader>("ButtonClickLoader");
    registry.Add<SceneDelayStarter>("SceneDelayStarter");
    registry.Add<SceneDelayStarterS>("SceneDelayStarterS");
    registry.Add<FadingScene>("FadingScene");
    registry.Add<LogoAppearing>("LogoAppearing");
    registry.Add<LogoSkeletonC>("LogoSkeletonC");
    registry.Add<MainPanelHandler>("MainPanelHandler");
    registry.Add<TransitionArrowController>("TransitionArrowController");
    registry.Add<TransitionButtonHandler>("TransitionButtonHandler");
    registry.Add<GoToSceneButton>("GoToSceneButton");
    registry.Add<GoToSceneButtonNew>("GoToSceneButtonNew");
    registry.Add<HypermarketButtonHandler>("HypermarketButtonHandler");
    registry.Add<SwitchBackToScene>("SwitchBackToScene");
    registry.Add<SimpleSceneLoader>("SimpleSceneLoader");
    registry.Add<BannerManager>("BannerManager");
    registry.Add<AdsDisabler>("AdsDisabler");
    registry.Add<InternetChecker>("InternetChecker");
    registry.Add<CrossPromotionCard>("CrossPromotionCard");
    registry.Add<RewardedButton>("RewardedButton");
    registry.Add<RateMeSceneExit>("RateMeSceneExit");
    registry.Add<BeginTest>("BeginTest");
    registry.Add<TestSceneInitializer>("TestSceneInitializer");

    // These are not components placed in a scene. Each offer brings its own list of scene names,
    // filled in by its constructor where it has one, so the scenes concerned are changed there and
    // not here.
    registry.Contribute(InitializeSceneOfferAttribute::For<InterstitialAdsOffer>());
    registry.Contribute(InitializeSceneOfferAttribute::For<PromoInterAdOffer>());
    registry.Contribute(InitializeSceneOfferAttribute::For<SleeplessSceneOffer>());
    registry.Contribute(InitializeSceneOfferAttribute::For<RateMePlugin::RateMeOffer>());
    // Install is passed as a function and not called here. It runs with the AfterFirstScene group,
    // and only then does the game's banner lifecycle reach AdsManager.
    registry.RunOnLoad(LoadGroup::AfterFirstScene, GameBannerLifecycle::Install);
}

}  // namespace dollhouse
