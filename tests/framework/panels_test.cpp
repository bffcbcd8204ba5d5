/*
 * Drives views, panels, warnings, links and fades inside a test app, and checks what a player
 * would see or be able to tap. A test loads a small scene or calls a manager directly, pushes
 * keys, pointer events or taps, and runs the app for a stretch of time so that animations and
 * delays can pass. The view tests share one ordered list, OrderedViewsManager, whose highest order
 * decides who is visible; links and dialogues are tested against that same list. The last test
 * builds its own app per case because the screen size has to be set before launch.
 */
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "framework/core/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "framework/core/ui/back_key_panels.h"
#include "framework/core/ui/links.h"
#include "framework/core/ui/service_fade.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/register.h"
#include "tests/support/test_app.h"

namespace dollhouse {

namespace {

struct View : Object, IOrderedView {
    void OnVisibilityChanged(bool now) override {
        if (throws) throw std::runtime_error("broken");
        visible = now;
    }

    bool visible = false;
    bool throws = false;
};

class Panels : public testing::Test {
protected:
    void Tap(std::string_view control) { EXPECT_TRUE(app.Tap(control)) << "no control " << control; }

    void Escape() {
        Input::PushKey(Key::Escape);
        // The key is only queued above; the time run here lets what it opens appear before a test
        // taps on it.
        app.Run(0.7f);
    }

    // Loads one canvas whose component is named by kind. The text in fields is pasted in after the
    // blocker entry, so a non-empty value must begin with a comma.
    Ref<DialoguePanel> LoadDialogue(const std::string& kind, const std::string& fields = "") {
        app.LoadScene(R"([{"name": "Dialogue", "components": {"Canvas": {}, ")" + kind +
                      R"(": {"pannel": "Card", "blocker": "Blocker")" + fields + R"(}}, "children": [
            {"name": "Blocker", "components": {"RectTransform": {"stretch": "both"}, "Image": {}}},
            {"name": "Card", "components": {"RectTransform": {}}}]}])");
        app.Step();
        return Named<DialoguePanel>("Dialogue");
    }

    TestApp app{RegisterFramework};
};

TEST_F(Panels, OnlyTheTopTierShowsAndNothingUnderAnAdvertisement) {
    View low, high, equal;
    OrderedViewsManager::AddView(&high, 5);
    OrderedViewsManager::AddView(&low, 2);
    OrderedViewsManager::AddView(&equal, 5);
    // Visibility goes by tier and not by single view: both views at 5 show, and the one at 2 does
    // not.
    EXPECT_TRUE(high.visible && equal.visible && !low.visible);

    AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_FALSE(high.visible || equal.visible);
    AdsInterop::SetFullscreenAdVisible(false);
    // Without an order the view goes above the current top. It was already listed at 2, and it
    // moves up instead of being listed twice: one RemoveView below is enough to give the tier at 5
    // its place back.
    OrderedViewsManager::AddView(&low);
    EXPECT_TRUE(low.visible && !high.visible);
    OrderedViewsManager::RemoveView(&low);
    EXPECT_TRUE(high.visible && equal.visible);
}

TEST_F(Panels, ViewsLieByOrderWithTheNewestHighestAmongEquals) {
    View a, b, c, d, e, f;
    OrderedViewsManager::AddView(&a, 3);
    OrderedViewsManager::AddView(&b, 5);
    OrderedViewsManager::AddView(&c, 3);
    OrderedViewsManager::AddView(&d, 1);
    OrderedViewsManager::AddView(&e, 5);
    // No order is given, so it becomes one more than the highest so far: 5 + 1 = 6.
    OrderedViewsManager::AddView(&f);
    // Already listed at 3, the view is moved to 5. As the newest there it lies above e and b,
    // which came earlier.
    OrderedViewsManager::AddView(&a, 5);
    std::vector<std::pair<const IOrderedView*, int>> walked;
    // Previous() leads downwards and gives null below the lowest node, which ends the walk.
    for (auto node = OrderedViewsManager::topNode(); node; node = node->Previous()) {
        walked.emplace_back(node->value.Get(), node->order);
    }
    const std::vector<std::pair<const IOrderedView*, int>> expected{{&f, 6}, {&a, 5}, {&e, 5},
                                                                    {&b, 5}, {&c, 3}, {&d, 1}};
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(OrderedViewsManager::lowestNode()->Previous(), nullptr);
    EXPECT_TRUE(f.visible && !a.visible && !d.visible);
}

TEST_F(Panels, LostAndThrowingViewsAreDropped) {
    View kept, broken;
    // Set before the view is added, since being added on top is what makes the list call it.
    broken.throws = true;
    OrderedViewsManager::AddView(&kept);
    {
        // Goes out of scope without RemoveView, so the list has to find out by itself that the
        // view is gone.
        View lost;
        OrderedViewsManager::AddView(&lost);
    }
    OrderedViewsManager::AddView(&broken);
    EXPECT_TRUE(kept.visible);
    // One node is left, the kept view, which is visible again although two views had been put
    // above it.
    EXPECT_EQ(OrderedViewsManager::nodes().size(), 1u);
    EXPECT_TRUE(app.Logged("was removed from memory"));
}

TEST_F(Panels, ALinkOutOpensOnlyASafeAddressAndSleepsUnderOtherViews) {
    // The web link alone carries an ExternalLinkComponent, which switches its button on and off as
    // the link is shown or hidden.
    app.LoadScene(R"json([{"name": "Page", "components": {"Canvas": {}}, "children": [
        {"name": "web", "components": {"RectTransform": {"position": [-300, 0]}, "Image": {}, "Button": {},
            "OpenURL": {"URL": "https://example.org/games"},
            "ExternalLinkComponent": {"OnExternalLinkShow": {"call": ".:Button.SetInteractable", "with": true},
                                      "OnExternalLinkHide": {"call": ".:Button.SetInteractable", "with": false}}}},
        {"name": "store", "components": {"RectTransform": {"position": [-150, 0]}, "Image": {},
            "OpenURL": {"URL": "market://details?id=org.example"}}},
        {"name": "none", "components": {"RectTransform": {}, "Image": {}, "OpenURL": {"URL": ""}}},
        {"name": "iosOnly", "components": {"RectTransform": {"position": [150, 0]}, "Image": {},
            "OpenURL": {"URL": "", "overrideForIOS": "https://example.org/ios"}}},
        {"name": "script", "components": {"RectTransform": {"position": [300, 0]}, "Image": {},
            "OpenURL": {"URL": "javascript:alert(1)"}}},
        {"name": "file", "components": {"RectTransform": {"position": [0, 150]}, "Image": {},
            "OpenURL": {"URL": "file:///etc/passwd"}}}]}])json");
    app.Step();
    std::vector<std::string> shown;
    for (const UiControl& control : EventSystem::Controls()) shown.push_back(control.name);
    // The whole list is compared, in order: https and market addresses become controls, while the
    // javascript: and file: ones do not.
    EXPECT_EQ(shown, (std::vector<std::string>{"web", "store"})) << "the others have no safe address";

    Tap("web");
    Tap("store");
    EXPECT_EQ(Device::OpenedUrls(),
              (std::vector<std::string>{"https://example.org/games", "market://details?id=org.example"}));

    View dialogue;
    // Order 5 puts the dialogue above the page's link. The hide event then turns the button off,
    // and a frame later the link is no longer among the controls.
    OrderedViewsManager::AddView(&dialogue, 5);
    app.Step();
    EXPECT_TRUE(std::ranges::none_of(EventSystem::Controls(), [](const UiControl& c) { return c.name == "web"; }))
        << "a link under a dialogue keeps still";
    OrderedViewsManager::RemoveView(&dialogue);
    Tap("web");
    // Two addresses from before the dialogue and one from after it, so the link works again once
    // the dialogue is gone.
    EXPECT_EQ(Device::OpenedUrls().size(), 3u);
}

TEST_F(Panels, ADialogueOpenedUnderAHigherViewClosesAgain) {
    const auto dialogue = LoadDialogue("DialoguePanel", R"(, "contains_external_links": true, "order_of_view": 1)");
    View above;
    // Must be listed before the panel opens: the panel enters at 1, finds itself under 9 and
    // closes.
    OrderedViewsManager::AddView(&above, 9);
    dialogue->ShowPannel(true);
    app.Run(0.5f);
    EXPECT_FALSE(SceneObject::Find("Dialogue/Blocker"));
    // What remains is the view above; the closed dialogue has taken itself off the list.
    EXPECT_EQ(OrderedViewsManager::nodes().size(), 1u);
}

TEST_F(Panels, ThePausePanelFollowsTheBackKeyAndItsBlockerResumes) {
    LoadDialogue("PausePanel");
    Escape();
    EXPECT_TRUE(PauseManager::IsPaused());
    // The card has reached its full size within the time that Escape() runs.
    EXPECT_EQ(Named<Transform>("Dialogue/Card")->LocalScale(), Vec2(1));
    Tap("Blocker");
    // Time passed to Run still moves the closing along, although the tap came while the game was
    // paused.
    app.Run(0.5f);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(SceneObject::Find("Dialogue/Card"));
}

TEST_F(Panels, TheBackKeyAsksBeforeQuitting) {
    app.LoadScene(R"([{"name": "Menu", "components": {"QuitMenu": {}}}])");
    Escape();
    Tap("cancel");
    // Gives the cancelled warning time to go away. The second Escape then has to bring up a new
    // one, which shows that cancelling leaves the question available.
    app.Run(0.7f);
    EXPECT_FALSE(FindComponent<WarningPanel>());
    EXPECT_FALSE(Application::IsQuitRequested());
    Escape();
    Tap("accept");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Panels, OnlyATapOnTheBackgroundClosesTheQuitQuestion) {
    app.LoadScene(R"([{"name": "Menu", "components": {"QuitMenu": {}}}])");
    Escape();
    // The reference turns false once the panel is destroyed, which is how the checks below tell
    // open from closed.
    const Ref<WarningPanel> panel = WarningPanel::Instance();
    ASSERT_TRUE(panel);
    panel->SetTitle("Leaving?");
    // A frame passes between the new title and the reading of the rectangles that the taps are
    // aimed at.
    app.Step();
    const auto middleOf = [&](std::string_view part) {
        return panel->GetTransform()->Find(part)->GetComponent<RectTransform>()->WorldRect().Center();
    };
    const Rect card = panel->GetTransform()->Find("Card")->GetComponent<RectTransform>()->WorldRect();
    // Press and lift are separate points because both count: a drag over the card's edge, in
    // either direction, must leave the panel open. Vec2(5) lies near a corner of the screen, on
    // the background.
    const struct {
        const char* what;
        Vec2 press, lift;
    } taps[] = {
        {"the card", card.Min() + Vec2(15), card.Min() + Vec2(15)},
        {"the title", middleOf("Card/Title"), middleOf("Card/Title")},
        {"the text", middleOf("Card/Message"), middleOf("Card/Message")},
        {"the card, lifted on the background", card.Center(), Vec2(5)},
        {"the background, lifted on the card", Vec2(5), card.Center()},
    };
    for (const auto& tap : taps) {
        Input::PushPointer({PointerPhase::Down, 0, tap.press});
        Input::PushPointer({PointerPhase::Up, 0, tap.lift});
        // As long as the quit test gives a closing warning, so a panel that had begun to close
        // would be gone by the check. The cases share one panel, so the first that closes it makes
        // the later ones fail too.
        app.Run(0.7f);
        EXPECT_TRUE(panel) << tap.what;
    }
    Input::PushPointer({PointerPhase::Down, 0, Vec2(5)});
    Input::PushPointer({PointerPhase::Up, 0, Vec2(5)});
    app.Run(0.7f);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(Panels, HideClosesTheNewestWarningAndADelayRunsWhilePaused) {
    PauseManager::SetPause(true);
    // The two-second delay starts while the game is paused. After one second the panel is still
    // there; after three in all it is gone.
    const auto older = WarningPanel::Show("one")->HideMessage(2);
    const auto newer = WarningPanel::ShowNoConnection()->SetEndlessProgress(true);
    // Takes no argument and closes the newest warning, leaving the older one to its own delay.
    WarningPanel::Hide();
    app.Run(1);
    EXPECT_TRUE(older && !newer);
    app.Run(2);
    EXPECT_FALSE(older);
    EXPECT_EQ(app.Problems(), std::vector<std::string>());
}

TEST_F(Panels, AnInterruptedFadeCallsBackBeforeTheNextOne) {
    std::string calls;
    ServiceFade::FadeScreen(1, 1, [&] { calls += "dark "; });
    app.Run(0.5f);
    ServiceFade::FadeScreen(0, 1, [&] { calls += "clear"; });
    // Checked with no frame run in between: the second FadeScreen call itself finishes the first
    // fade's callback, half a second into a one-second fade.
    EXPECT_EQ(calls, "dark ");
    app.Run(1.2f);
    EXPECT_EQ(calls, "dark clear");
    // Once the screen is clear the fade's object is switched off, so it does not stay active over
    // the game.
    EXPECT_FALSE(ServiceFade::Instance()->GetObject()->IsActiveSelf());
}

TEST(ScreenLayout, TheCameraFitsTheScreenAndObjectsKeepToItsEdges) {
    // At 1280x800 the size grows to 5 * (16/9) / (16/10) = 5.556, which keeps the width seen at
    // 1280x720. The squarer 1280x1024 does not follow that rule and gets 5 again.
    const struct {
        int width, height;
        float size;
    } cases[] = {{1280, 720, 5}, {1280, 800, 5.556f}, {1440, 720, 4.706f}, {1280, 1024, 5}};
    for (const auto& [width, height, size] : cases) {
        // Later() puts off the launch until the screen size is in the options.
        TestApp app(RegisterFramework, TestApp::Later());
        app.options.width = width;
        app.options.height = height;
        app.Launch();
        app.LoadScene(R"([{"name": "Eye", "components": {"Camera": {}, "SmartAspectRatio": {}}},
            {"name": "Sign", "components": {"Alignment": {"hAlign": "right", "vAlign": "top", "xOffset": -1}}}])");
        const Vec3 sign = Named<Transform>("Sign")->Position();
        // The camera's size is half the visible height, so the top edge lies at y = size. The
        // right edge lies at size * width / height, less the offset of 1: 5 * 1280 / 720 - 1 =
        // 7.889 in the first case.
        EXPECT_NEAR(sign.y, size, 0.01) << width << "x" << height;
        EXPECT_NEAR(sign.x, size * width / height - 1, 0.01);
    }
}

}  // namespace

}  // namespace dollhouse
