
/*
 * Checks when ads, the rating page and the maker's card come between the player and the next
 * scene, and when they stay away. The device file written by UseDevice before a launch decides
 * whether test ads run and whether the game is online. The tests then change scenes by a control
 * or by Go, and ask Reaches whether the wanted scene arrives.
 */
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/localization/localization_manager.h"
#include "game/flow/scene_loader.h"
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

class Offers : public PlayTest {
protected:
    // Waits up to 3 seconds for the scene and 1.5 more whatever the outcome, so the next tap meets
    // a settled page. A false answer is of use as well: it shows that something held the
    // transition for that long.
    bool Reaches(Scenes scene) {
        const bool reached = game->WaitUntil([&] { return SceneLoader::GetCurrentScene() == scene; }, 3);
        game->Wait(1.5);
        return reached;
    }

    // Makes three changes of floor. The check on the third floor shows that the first two were not
    // diverted; where the last one leads is left to the caller, who asks Reaches.
    void LeaveThreeFloors() {
        Launch("FirstFloor");
        game->Go("SecondFloor");
        game->Go("ThirdFloor");
        EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::ThirdFloor);
        game->Go("Basement");
    }
};

TEST_F(Offers, AnInterstitialHoldsTheTransitionAndTheBannerCoversNoButton) {
    UseDevice(R"({"test_ads": true, "reachability": "none"})");
    Launch("FirstFloor");
    ASSERT_TRUE(game->WaitUntil(AdsManager::GetBannerVisible));
    const Rect banner = AdsManager::bannerView()->RectInPixels();
    for (const char* name : {"home", "photo", "record", "day-night", "character-panel", "to-SecondFloor"}) {
        // Has to stop the test, as the next line dereferences the control's point. That point is
        // where a tap would land.
        ASSERT_TRUE(Control(name)) << name;
        EXPECT_FALSE(banner.Contains(*Control(name))) << name;
    }
    TapControl("home");
    game->Wait(0.2);
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    // The ad is still open here, so the menu must not come until it is closed.
    EXPECT_FALSE(Reaches(Scenes::MainMenu));
    TapControl("close-ad");
    EXPECT_TRUE(Reaches(Scenes::MainMenu));
    EXPECT_FALSE(AdsManager::GetBannerVisible());
}

TEST_F(Offers, NothingIsLetGoWhereTheBannerWouldHideIt) {
    UseDevice(R"({"test_ads": true, "reachability": "none"})");
    Launch("FirstFloor");
    ASSERT_TRUE(game->WaitUntil(AdsManager::GetBannerVisible));
    // The second look moves the camera after the banner was placed.
    for (const float x : {0.0f, 14.0f}) {
        game->Look(x);
        const Ref<Camera> camera = Camera::Main();
        const Rect banner = AdsManager::bannerView()->RectInPixels();
        const float bannerTop = camera->ScreenToWorld({0, banner.Max().y}).y;
        // The ring starts near the middle of the view: if Carry had to scroll, the camera would
        // move after the drop point had been worked out.
        const auto ring = Spawn("accessories/ring", {camera->GetTransform()->Position().x - 4, -3});
        // Halfway between the banner's centre and its lower edge: on a banner from 0 to 100 this
        // is 25, well inside what it covers.
        Carry(ring, camera->ScreenToWorld(banner.Center() - Vec2(0, banner.height / 4)));
        EXPECT_TRUE(GameState::TouchPoint(ring->GetObject())) << x;
        // The whole ring must clear the banner, not just its middle; 0.01 allows for rounding.
        for (const Vec3& corner : ring->GetWorldBoundPoints()) EXPECT_GE(corner.y, bannerTop - 0.01f) << x;
    }
}

TEST_F(Offers, AsShippedNothingShowsAndNothingWaits) {
    Launch("FirstFloor");
    game->Wait(6);
    EXPECT_FALSE(Control("close-banner"));
    TapControl("home");
    EXPECT_TRUE(Reaches(Scenes::MainMenu));
}

TEST_F(Offers, TheRatingComesAtTheThirdChangeAndLeadsOn) {
    UseDevice(R"({"reachability": "wifi"})");
    LeaveThreeFloors();
    ASSERT_TRUE(Reaches(Scenes::RateMeScene));
    TapControl("star-5");
    // The later star replaces the earlier one, so the rating counted below is the poor one.
    TapControl("star-2");
    game->Wait(2);
    TapControl("rate");
    EXPECT_TRUE(Reaches(Scenes::Basement));
    EXPECT_EQ(Prefs::GetInt("RateMeModule:negative"), 1);
    game->Go("FirstFloor");
    EXPECT_TRUE(Reaches(Scenes::FirstFloor)) << "once a run";
    Quit();

    LeaveThreeFloors();
    ASSERT_TRUE(Reaches(Scenes::RateMeScene));
    TapControl("star-4");
    // A good rating leads on by itself, without a tap on rate.
    EXPECT_TRUE(Reaches(Scenes::Basement));
    Quit();

    LeaveThreeFloors();
    EXPECT_TRUE(Reaches(Scenes::Basement)) << "never again after a good rating";
}

TEST_F(Offers, BothPagesLeadBackToTheMenu) {
    UseDevice(R"({"test_ads": true, "reachability": "wifi"})");
    Launch("HomeADSBox");
    game->Wait(6);
    TapControl("rewarded");
    game->Wait(4);
    TapControl("close-ad");
    EXPECT_TRUE(SceneObject::Find("Thanks"));
    TapControl("home");
    EXPECT_TRUE(Reaches(Scenes::MainMenu));

    game->Go("RateMeScene");
    game->Press(Key::Escape);
    EXPECT_TRUE(Reaches(Scenes::MainMenu));
}

TEST_F(Offers, TheMakersCardSpeaksTheLanguageOfTheMoment) {
    UseDevice(R"({"reachability": "wifi", "language": "English"})");
    Launch("MainMenu");
    ASSERT_TRUE(game->WaitUntil([] { return AdsManager::current() && AdsManager::current()->lastPageContent; }));
    for (const auto& [language, tagline] : {std::pair{Language::English, "Gentle games for curious children"},
                                            {Language::Russian, "Добрые игры для любознательных детей"}}) {
        LocalizationManager::SetLanguage(language);
        // The texts arrive some time after SetLanguage, and a card opened sooner could still show
        // the former language.
        ASSERT_TRUE(game->WaitUntil([&] { return LocalizationManager::loaded_text_lang() == language; }));
        game->Go("HomeADSBox");
        EXPECT_EQ(Named<Text>("Card/Headline")->GetText(), "Molvo Kids Games");
        EXPECT_EQ(Named<Text>("Card/Blurb")->GetText(), tagline);
        game->Go("MainMenu");
    }
}

}  // namespace
}  // namespace dollhouse
