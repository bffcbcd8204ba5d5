/*
 * Builds small scenes, feeds them simulated touches and typing, and compares the rectangles,
 * clicks and pixels that come out. Show wraps the given children in a camera and a canvas, Touch,
 * Tap and Drag push pointer events and step the app so that they are handled, and listeners append
 * to clicks, which the tests read as a log in order. Positions are screen pixels with y upwards,
 * so a control of the default 100 by 100 in the middle of the screen covers 350 to 450 by 250 to
 * 350.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares the lower left corner and the size, each by distance, so rounding of less than half a
// pixel passes.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << " " << arg.y << " " << arg.width << " " << arg.height;
    return Distance(arg.Min(), Vec2(x, y)) < 0.5f && Distance(arg.Size(), Vec2(width, height)) < 0.5f;
}

/// A screen of 800 by 600 pixels, on which a canvas unit is a pixel.
class UiTest : public testing::Test {
protected:
    // Runs after app has been constructed, since members come before the constructor's body, and
    // before Show, so scenes are laid out for this size.
    UiTest() { Screen::Resize(800, 600); }
    // Makes a logged problem fail a test even when its own expectations held.
    void TearDown() override { EXPECT_THAT(app.Problems(), IsEmpty()); }

    // Takes one or more JSON objects joined by commas, without the brackets of an array. The steps
    // let layout finish before a test reads rectangles.
    void Show(const std::string& children) {
        app.LoadScene(R"([{"name": "Camera", "components": {"Camera": {"background": "#fff"}}},
                          {"name": "Canvas", "components": {"Canvas": {}}, "children": [)" +
                      children + "]}]");
        app.Step(2);
    }
    // Steps after the one event, so that a press and a lift never fall into the same frame.
    void Touch(PointerPhase phase, Vec2 at, int finger = 0) {
        Input::PushPointer({phase, finger, at});
        app.Step();
    }
    void Tap(Vec2 at) {
        Touch(PointerPhase::Down, at);
        Touch(PointerPhase::Up, at);
    }
    void Drag(Vec2 from, Vec2 to) {
        Touch(PointerPhase::Down, from);
        // The tenth move is already at the end point, so the lift that follows adds no movement of
        // its own.
        for (int step = 1; step <= 10; ++step) Touch(PointerPhase::Move, Lerp(from, to, step / 10.0f));
        Touch(PointerPhase::Up, to);
    }
    void CountClicks(const std::string& name) {
        // The name is captured by value because the listener outlives this call.
        Named<Button>(name)->OnClick.Add([this, name] { clicks.push_back(name); });
    }
    static Rect Area(std::string_view name) { return Named<RectTransform>(name)->WorldRect(); }
    static std::vector<std::string> ControlNames() {
        std::vector<std::string> names;
        for (const UiControl& control : EventSystem::Controls()) names.push_back(control.name);
        return names;
    }

    // Declared before app and so destroyed after it, which keeps it valid for listeners that the
    // scene still holds.
    std::vector<std::string> clicks;
    TestApp app;
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsTheScreenAndTheirTransform) {
    Show(R"({"name": "Bar", "components": {"RectTransform":
                {"anchor": "top", "pivot": "top", "size": [0, 100], "stretch": "x", "margins": [10, 0, 30, 0]}},
             "children": [{"name": "Knob", "components": {"RectTransform":
                {"anchor": "right", "position": [-50, 0], "size": 40}}}]})");
    // Stretched across 800 with margins of 10 and 30, the bar is 760 wide. Hanging from the top by
    // its pivot, it spans 500 to 600.
    EXPECT_THAT(Area("Bar"), IsRect(10, 500, 760, 100));
    // The bar's right edge is at 770 and its middle at 550. 50 to the left gives a centre of (720,
    // 550), and half of 40 off that gives the corner.
    EXPECT_THAT(Area("Knob"), IsRect(700, 530, 40, 40));

    const auto knob = Named<RectTransform>("Knob");
    knob->GetTransform()->SetPosition({620, 550, 0});
    // Setting the world position works back to the anchor: 620 - 770 = -150.
    EXPECT_EQ(knob->AnchoredPosition(), Vec2(-150, 0));
    Screen::Resize(2000, 1200);
    // The height has doubled, so a canvas unit is now 2 pixels and the canvas is 1000 units wide.
    // The bar ends at 970, the knob's centre is at (820, 550) units or (1640, 1100) pixels, and
    // its 80 pixels begin 40 before that.
    EXPECT_THAT(Area("Knob"), IsRect(1600, 1060, 80, 80));
    EXPECT_EQ(Instantiate(knob, knob->GetTransform()->Parent())->WorldRect(), knob->WorldRect());

    knob->GetTransform()->SetParent(Named<Transform>("Canvas"));
    // A new parent has another rectangle to anchor to, yet the knob must stay where it was seen.
    EXPECT_THAT(knob->WorldRect(), IsRect(1600, 1060, 80, 80));
}

TEST_F(UiTest, ClicksNeedAPressAndALiftOnTheSameButtonAndWorkPerFinger) {
    Show(
        R"({"name": "A", "components": {"Image": {}, "Button": {}}, "children": [{"name": "Caption", "components": {"Text": {}}}]},
            {"name": "B", "components": {"RectTransform": {"position": [200, 0]}, "Image": {}, "Button": {}}})");
    CountClicks("A");
    CountClicks("B");
    // Pressed on A and lifted on B, which must click neither of them.
    Drag({400, 300}, {600, 300});
    // The caption lies over the middle of A, so this press meets the text first and must still
    // count for the button around it.
    Touch(PointerPhase::Down, {400, 300});
    Touch(PointerPhase::Cancel, {400, 300});
    EXPECT_THAT(clicks, IsEmpty());

    // Fingers 0 and 2 are both on A and finger 1 is on B. They lift in the order 1, 2, 0, and the
    // two on A make one click between them.
    const Vec2 fingers[] = {{400, 300}, {600, 300}, {410, 310}};
    for (int finger : {0, 1, 2}) Touch(PointerPhase::Down, fingers[finger], finger);
    EXPECT_LT(Named<Button>("A")->ShownScale(), 1);
    for (int finger : {1, 2, 0}) Touch(PointerPhase::Up, fingers[finger], finger);
    EXPECT_THAT(clicks, ElementsAre("B", "A"));
    // The pressed look eases back over time, so the scale is compared only after half a second.
    app.Run(0.5f);
    EXPECT_EQ(Named<Button>("A")->ShownScale(), 1);

    // The listener destroys the button that is calling it, together with its canvas. The rest of
    // the tap has to cope with that, and TearDown checks that nothing was logged.
    Named<Button>("A")->OnClick.Add([] { DestroyNow(SceneObject::Find("Canvas")); });
    Tap({400, 300});
    EXPECT_FALSE(EventSystem::IsOverUi({400, 300}));
}

TEST_F(UiTest, ControlsAreThoseThatATapWouldReach) {
    Show(R"({"name": "play", "components": {"Image": {}, "Button": {}, "CanvasGroup": {}, "EventSystem": {}}},
            {"name": "Veil", "components": {"RectTransform": {"size": [20, 200]}, "Image": {}}})");
    CountClicks("play");
    // The veil covers 390 to 410, the button's middle. It has no button of its own but still stops
    // the tap.
    Tap({400, 300});
    EXPECT_THAT(clicks, IsEmpty());
    // Controls reports a point at which the control can be reached, here one beside the veil and
    // not the covered centre.
    Tap(EventSystem::Controls().at(0).screen);
    EXPECT_THAT(clicks, ElementsAre("play"));

    const auto group = Named<CanvasGroup>("play");
    group->SetInteractable(false);
    EXPECT_THAT(ControlNames(), IsEmpty());
    // At x = 370 only the button's image is under the finger. A group that is not interactable is
    // no longer listed as a control but still keeps touches from what lies below, whereas one that
    // does not block raycasts lets them through.
    EXPECT_EQ(Input::LayerAt({370, 300}), PointerLayer::Order::Screens);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    EXPECT_NE(Input::LayerAt({370, 300}), PointerLayer::Order::Screens);
    group->SetBlocksRaycasts(true);

    Named<RectTransform>("Veil")->Stretch();
    EXPECT_THAT(ControlNames(), IsEmpty());
    // A canvas of its own with a higher order lifts the button above the veil that now covers the
    // whole screen.
    group->GetObject()->AddComponent<Canvas>()->SetSortingOrder(1);
    EXPECT_THAT(ControlNames(), ElementsAre("play"));
    // The event system sits on the button's own object. With it disabled the interface takes no
    // pointer, although the images are still there.
    EventSystem::Current()->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsOverUi({400, 300}));
}

TEST_F(UiTest, AWorldCanvasIsSeenThroughTheCamera) {
    app.LoadScene(R"([{"name": "Camera", "position": [1, 0], "components": {"Camera": {}}},
        {"name": "Sign", "position": [3, 1], "scale": 0.01, "components": {"Canvas": {"mode": "World"}, "Image": {}, "Button": {}}}])");
    app.Step();
    // The sign is 2 right of and 1 above the camera. At 60 pixels for each world unit that is (400
    // + 120, 300 + 60).
    EXPECT_LT(Distance(EventSystem::Controls().at(0).screen, Vec2(520, 360)), 0.1f);
    // Scaled by 0.01 the button is 1 unit or 60 pixels wide, so it ends at 550 and 555 just misses
    // it.
    EXPECT_FALSE(EventSystem::IsOverUi({555, 360}));
}

TEST_F(UiTest, AGroupKeepsOneToggleOn) {
    Show(R"({"name": "Group", "components": {"ToggleGroup": {}}},
            {"name": "A", "components": {"Image": {}, "Toggle": {"group": "Group", "isOn": true}}},
            {"name": "B", "components": {"RectTransform": {"position": [200, 0]}, "Image": {}, "Toggle": {"group": "Group"}}})");
    // Listening starts after the scene has loaded, so the initial state of A is not in the log.
    for (const std::string name : {"A", "B"}) {
        Named<Toggle>(name)->OnValueChanged.Add(
            [this, name](bool on) { clicks.push_back(name + (on ? " on" : " off")); });
    }
    Tap({600, 300});
    Tap({600, 300});
    // The old toggle reports before the new one. The second tap changes nothing, because the group
    // does not let its only active toggle go off.
    EXPECT_THAT(clicks, ElementsAre("A off", "B on"));
}

TEST_F(UiTest, ASliderFollowsTheFinger) {
    Show(R"({"name": "Slider", "components": {"Image": {}, "Slider": {"max": 4, "wholeNumbers": true, "fill": "Fill"}},
             "children": [{"name": "Fill", "components": {"RectTransform": {"size": 0}}}]})");
    // The finger ends far above the slider, which keeps following it. Of the 100 pixels from 350
    // on it has passed 78, so 0.78 * 4 = 3.12, rounded to 3.
    Drag({355, 300}, {428, 500});
    EXPECT_EQ(Named<Slider>("Slider")->Value(), 3);
    // The fill shows the rounded value, 3 of 4, and not the finger's 78 pixels.
    EXPECT_THAT(Area("Fill"), IsRect(350, 250, 75, 100));
}

TEST_F(UiTest, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    Show(R"({"name": "Field", "components": {"Image": {}, "InputField": {"textElement": "Shown"}},
             "children": [{"name": "Shown", "components": {"Text": {}}}]})");
    const auto field = Named<InputField>("Field");
    field->OnEndEdit.Add([this](const std::string& text) { clicks.push_back(text); });
    // Pushed before the field has been tapped, so it must be dropped and not kept until the field
    // gets the keyboard.
    Input::PushText("lost");
    Tap({400, 300});
    Input::PushText("дом");
    // Removes one whole letter, which is two bytes in UTF-8.
    Input::PushKey(Key::Backspace);
    // A tap elsewhere ends the edit. What was typed just before it still arrives, and OnEndEdit is
    // raised once with the result.
    Tap({10, 10});
    Input::PushText("lost");
    app.Step();
    EXPECT_EQ(field->GetText(), "до");
    EXPECT_THAT(clicks, ElementsAre("до"));

    field->SetContentType(ContentType::Pin);
    field->SetText("1a2");
    // Text set by code goes through the filter of the content type too, and only the shown element
    // gets the stars.
    EXPECT_EQ(field->GetText(), "12");
    EXPECT_EQ(field->TextElement()->GetText(), "**");
}

TEST_F(UiTest, LayoutGroupsShareOutTheirRoom) {
    Show(
        R"({"name": "Row", "components": {"RectTransform": {"size": [400, 60]}, "HorizontalLayoutGroup": {"spacing": 10, "padding": 5}},
             "children": [{"name": "A", "components": {"LayoutElement": {"preferredWidth": 70, "flexible": 0}}},
                          {"name": "B", "components": {"Image": {}}},
                          {"name": "C", "components": {"VerticalLayoutGroup": {}}, "children": [
                              {"name": "Upper", "components": {"Image": {}}}, {"name": "Lower", "components": {"Image": {}}}]}]})");
    // The row spans 200 to 600. Padding leaves 390 by 50, two gaps leave 370, and A takes its 70
    // without growing, so B and C share 300 equally.
    EXPECT_THAT(Area("A"), IsRect(205, 275, 70, 50));
    EXPECT_THAT(Area("B"), IsRect(285, 275, 150, 50));
    EXPECT_THAT(Area("Lower"), IsRect(445, 275, 150, 25));
    SceneObject::Find("B")->SetActive(false);
    app.Step();
    // Without B there is one gap less: 390 - 10 - 70 = 310 for C. Its two children halve the
    // height of 50.
    EXPECT_THAT(Area("Upper"), IsRect(285, 300, 310, 25));
}

TEST_F(UiTest, AScrollViewTakesADragFromItsButtonsAndSettlesWithinItsEnds) {
    Show(R"({"name": "View", "components": {"RectTransform": {"size": 200}, "Image": {}, "Mask": {},
                "ScrollView": {"content": "Content", "horizontal": false, "verticalScrollbar": "Bar"}},
             "children": [
                {"name": "Content", "components": {"RectTransform": {"anchor": "top", "pivot": "top", "size": [200, 400]}, "VerticalLayoutGroup": {}},
                 "children": [{"name": "First", "components": {"Image": {}, "Button": {}}}, {"name": "Gap", "components": {"Image": {}}},
                              {"name": "Last", "components": {"Image": {}, "Button": {}}}]},
                {"name": "Bar", "components": {"RectTransform": {"anchor": "right", "size": [20, 200]}, "Image": {},
                    "Scrollbar": {"direction": "BottomToTop"}}}]})");
    CountClicks("First");
    // The view shows 200 to 400 while the content reaches down to 0, so Last is cut off by the
    // mask and not listed.
    EXPECT_THAT(ControlNames(), ElementsAre("First", "Bar"));
    // Starts on First but becomes a scroll, so that button must not click. 290 pixels is more than
    // the 200 there are to scroll, and the two seconds after it let the content return to its end.
    Drag({400, 300}, {400, 590});
    app.Run(2);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(Area("Content"), IsRect(300, 200, 200, 400));
    EXPECT_THAT(ControlNames(), ElementsAre("Last", "Bar"));

    // The bar takes this drag itself. Its finger ends halfway between 200 and 400, which puts the
    // view at one half.
    Drag({495, 250}, {495, 300});
    EXPECT_NEAR(Named<ScrollView>("View")->VerticalPosition(), 0.5f, 0.01f);
    // Content shorter than the view has nothing to scroll, so it rests against the top, at 300 to
    // 400, and the bar goes away.
    Named<RectTransform>("Content")->SetSizeDelta({200, 100});
    app.Run(2);
    EXPECT_THAT(Area("Content"), IsRect(300, 300, 200, 100));
    EXPECT_FALSE(SceneObject::Find("Bar"));
}

TEST_F(UiTest, TextWrapsAndFitsWithoutADisplay) {
    const auto lay = [](std::string_view text, TextStyle style, Vec2 box) {
        TextLayout layout;
        layout.Set(text, style, box);
        return layout;
    };
    const float word = lay("Привет", {}, {}).PreferredWidth();
    // A known tag takes no width, while an unknown one is laid out as ordinary text.
    EXPECT_EQ(lay("<color=red>Привет</color>", {}, {}).PreferredWidth(), word);
    EXPECT_GT(lay("<odd>Привет", {}, {}).PreferredWidth(), word);
    // Two lines from the wrap at the space, one empty line between the breaks and one for the last
    // word.
    EXPECT_EQ(lay("Привет Привет\n\nПривет", {}, {word, 0}).LineCount(), 4);
    // The last two bytes are the start of a three byte character. Even with no width and broken
    // UTF-8, layout must end, with one line each for a, b and the broken rest.
    EXPECT_EQ(lay("ab\xE2\x82", {}, {0, 0}).LineCount(), 3);

    const TextLayout fitted = lay("Привет", {.bestFit = true}, {word / 2, 500});
    EXPECT_EQ(fitted.LineCount(), 1);
    // Half the word's plain width leaves room for about half the size. In a roomy box the size
    // stops growing at 40.
    EXPECT_NEAR(fitted.FontSize(), 12, 0.2f);
    EXPECT_EQ(lay("Привет", {.bestFit = true}, {500, 500}).FontSize(), 40);
}

TEST_F(UiTest, DrawsFillsMasksFadesAndOutlinedText) {
    Show(R"({"name": "Clock", "components": {"RectTransform": {"position": [-200, 0]},
                "Image": {"color": "#f00", "fillMethod": "Radial", "fillAmount": 0.25}}},
            {"name": "Window", "components": {"Mask": {}, "CanvasGroup": {"alpha": 0.5}},
             "children": [{"name": "Large", "components": {"RectTransform": {"size": 200}, "Image": {"color": "#000"}}}]},
            {"name": "Letter", "components": {"RectTransform": {"position": [200, 0]},
                "Text": {"text": "<color=blue>I</color>", "fontSize": 100, "outline": {"width": 10, "color": "#0f0"}}}})");
    const Bitmap shot = Display::Capture();
    // Bitmap rows count from the top, so y is turned round to match the screen positions used
    // elsewhere.
    const auto at = [&](int x, int y) { return shot.At(x, shot.height - 1 - y); };
    // A quarter of the radial fill covers the upper right of the clock. Below the middle on the
    // right, the white background shows.
    EXPECT_EQ(at(245, 345), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(245, 290), (Pixel{255, 255, 255, 255}));
    // Black at half alpha over white gives about 128. The child is 200 wide but its mask ends at
    // 450, so 460 stays white.
    EXPECT_NEAR(at(400, 300).r, 128, 2);
    EXPECT_EQ(at(460, 300).r, 255);
    EXPECT_EQ(at(600, 300), (Pixel{0, 0, 255, 255}));
    // 12 pixels to either side of the middle lies the outline, which keeps its own green although
    // the tag turns the letter blue.
    for (int x : {588, 612}) EXPECT_EQ(at(x, 300), (Pixel{0, 255, 0, 255}));
}

TEST_F(UiTest, ImmediateControlsLieAboveTheCanvases) {
    Show(R"({"name": "Under", "components": {"RectTransform": {"stretch": "both"}, "Image": {}, "Button": {}}})");
    CountClicks("Under");
    bool on = false;
    float value = 0;
    Vec2 scroll;
    // The controls keep no values: each takes the current one and returns the new one. Their
    // rectangles count y downwards from the top, so the view at 100 to 300 lies at 300 to 500 on
    // the screen.
    Gui::OnGui().Add([&] {
        on = Gui::Toggle({0, 0, 100, 40}, on, "Hide", 20);
        value = Gui::HorizontalSlider({200, 0, 220, 40}, value, 0, 6);
        scroll = Gui::BeginScrollView({0, 100, 200, 200}, scroll, {200, 1000});
        if (Gui::Button({0, 0, 200, 1000}, "", 20)) clicks.push_back("log");
        Gui::EndScrollView();
    });
    app.Step();
    Tap({50, 580});
    // 310 is the middle of the slider from 200 to 420, hence 3 of 6.
    Tap({310, 580});
    Drag({100, 320}, {100, 480});
    Tap({100, 400});
    // The button inside the view is 1000 tall and would reach this point, but the view clips it,
    // so the tap falls through to the canvas.
    Tap({100, 100});
    EXPECT_TRUE(on);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_NEAR(scroll.y, 160, 20);
    EXPECT_THAT(clicks, ElementsAre("log", "Under"));
}

}  // namespace
}  // namespace dollhouse
