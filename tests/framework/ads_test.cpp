/*
 * Checks which advertisements may show, when they may, and what the game hears back, using
 * placeholder advertisements on a test device. Launch restarts the app with a given device
 * description, after which a test adjusts the settings and calls CreateManager. Press works the
 * buttons of placeholders and menus directly, and Shows looks for labels. The reward callbacks
 * append to outcome, so a second call shows up as extra text.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/register.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/ads/hidden_menu_ads.h"
#include "framework/services/ads/interstitial_offers.h"
#include "platform/mediation/creative.h"
#include "platform/mediation/mediation.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

class Ads : public testing::Test {
protected:
    // Serves as first start and as restart. The device description has to be written before the
    // app launches, and outcome is cleared last so that a late callback from the run before is not
    // counted.
    void Launch(std::string_view device = R"({"test_ads": true})") {
        app.Quit();
        app.WriteDevice(device);
        app.Launch();
        app.LoadScene(R"([{"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}}])");
        outcome.clear();
    }

    void AskForReward() {
        AdsManager::ShowRewardedAd([this] { outcome += "success"; }, [this] { outcome += "fail"; });
    }

    // Finds a button by its object's name or else by its caption, and raises its click without any
    // pointer. Only the first match is pressed, and no match does nothing, so a path on which no
    // advertisement appeared can still call it.
    static void Press(std::string_view name) {
        for (const Ref<Button> button : FindComponents<Button>()) {
            if (button->Name() == name) return button->OnClick.Raise();
            const Ref<Text> caption = button->GetComponentInChildren<Text>();
            if (caption && caption->GetText() == name) return button->OnClick.Raise();
        }
    }

    // Matches the whole text of a label, not a part of it.
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(FindComponents<Text>(), [&](Ref<Text> label) { return label->GetText() == text; });
    }

    TestApp app{RegisterFramework, TestApp::Later{}};
    std::string outcome;
};

TEST_F(Ads, ARewardReachesExactlyOneCallbackOnEveryPath) {
    struct Case {
        const char* device;
        bool created;
        bool underInterstitial;
        float watched;
        const char* expected;
    };
    // The placeholder earns its reward somewhere between 1 and 4 seconds of watching. The other
    // rows each block one stage: an interstitial already on screen, no manager, a failure on init,
    // load or show, and a device without test advertisements.
    const Case cases[] = {
        {R"({"test_ads": true})", true, false, 4, "success"},
        {R"({"test_ads": true})", true, false, 1, "fail"},
        {R"({"test_ads": true})", true, true, 4, "fail"},
        {R"({"test_ads": true})", false, false, 0, "fail"},
        {R"({"test_ads": true, "test_ads_failure": "init"})", true, false, 4, "fail"},
        {R"({"test_ads": true, "test_ads_failure": "load"})", true, false, 4, "fail"},
        {R"({"test_ads": true, "test_ads_failure": "show"})", true, false, 4, "fail"},
        {"{}", true, false, 4, "fail"},
    };
    for (const Case& path : cases) {
        SCOPED_TRACE(&path - cases);
        Launch(path.device);
        if (path.created) AdsManager::CreateManager();
        if (path.underInterstitial) AdsManager::ShowInterstitial();
        AskForReward();
        app.Run(path.watched);
        Press("close-ad");
        app.Step(3);
        EXPECT_EQ(outcome, path.expected);
        EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());

        // This advertisement has no callbacks. If those of the earlier request had been left in
        // place, it would call them now and lengthen outcome.
        AdsManager::ShowRewardedVideoAd();
        app.Run(4);
        Press("close-ad");
        EXPECT_EQ(outcome, path.expected) << "a later advertisement called back again";
    }
}

TEST_F(Ads, InterstitialsArePacedExceptOnTheTestersPage) {
    Launch();
    Mediation::Settings().interstitialInterval = 10;
    AdsManager::CreateManager();
    // The interval already counts from the creation of the manager, so the first interstitial has
    // to wait as well: refused at 0 seconds, shown at 11.
    EXPECT_FALSE(AdsManager::ShowInterstitial(false));
    app.Run(11);
    EXPECT_TRUE(AdsManager::ShowInterstitial(false));
    Press("close-ad");
    // Showing one starts the interval again.
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Interstitial), "Placeholder(interstitial)");

    Ref<RectTransform> view;
    HiddenMenuAdsExtension::OnCreateMenu(
        CanvasConstructor::AddRectView(CanvasConstructor::CreateSimpleCanvas(), 900, view), 0);
    // Opening the page lifts the pacing, so an interstitial is ready although no time has passed
    // since the last. Closing it must put the interval of 10 back.
    EXPECT_TRUE(AdsManager::IsInterstitialReady());
    Press("Ad Right");
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::BottomRight);
    Press("Rewarded");
    // Closed at once, too early for the reward.
    Press("close-ad");
    EXPECT_TRUE(Shows("Reward failed"));
    HiddenMenuAdsExtension::OnClosedMenu();
    EXPECT_EQ(Mediation::Settings().interstitialInterval, 10);
}

TEST_F(Ads, TheBannerGivesWayToDialoguesAndItsColliderFollows) {
    Launch();
    app.LoadScene(R"([{"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}},
                      {"name": "Guard", "components": {"BoxCollider2D": {}, "BannerPannelCollider": {}}},
                      {"name": "Dialogue", "components": {"OrderedSceneObject": {}}}])");
    const auto guard = Named<BoxCollider2D>("Guard");
    const auto dialogue = SceneObject::Find("Dialogue");
    AdsManager::CreateManager();
    // The dialogue is active from the start, so the banner is held back from its first moment.
    EXPECT_FALSE(Shows("Test banner"));
    dialogue->SetActive(false);
    EXPECT_TRUE(Shows("Test banner"));
    // Only the ratio of 396 to 72, which is 5.5, is compared, so the size of a world unit does not
    // matter.
    EXPECT_NEAR(guard->Size().x / guard->Size().y, (384 + 12) / 72.0, 0.01);
    EXPECT_GT(guard->Offset().y, 0);
    dialogue->SetActive(true);
    EXPECT_FALSE(Shows("Test banner"));
    // Without a banner the collider shrinks to nothing and so stops covering the scene.
    EXPECT_EQ(guard->Size(), Vec2(0, 0));

    // An explicit hide outlasts the dialogue: its closing does not bring the banner back, only a
    // refresh does.
    AdsManager::HideSmallBanner();
    dialogue->SetActive(false);
    EXPECT_FALSE(Shows("Test banner"));
    AdsManager::RefreshSmallBannerForCurrentScene();
    EXPECT_TRUE(Shows("Test banner"));
}

TEST_F(Ads, ThePromotionServesOnlyWhenEveryFormatIsOff) {
    struct Promo : PromoInterAdBaseOffer {
        SceneNames ScenesList() const override { return {"Hall"}; }
    } offer;
    Launch();
    AdsManager::CreateManager();
    // The formats are still allowed here, so the promotion stands back even in a scene from its
    // list.
    EXPECT_EQ(offer.TryShow("Hall", "Attic"), OfferReply::Skipped);
    Launch();
    Mediation::Preset().allowedFormats = 0;
    AdsManager::CreateManager();
    // The first name decides: the offer lists Hall, so it serves with Hall first and not with Hall
    // second.
    EXPECT_EQ(offer.TryShow("Attic", "Hall"), OfferReply::Skipped);
    EXPECT_EQ(offer.TryShow("Hall", "Attic"), OfferReply::ShowWithAds);
    Press("close-ad");
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

}  // namespace
}  // namespace dollhouse
