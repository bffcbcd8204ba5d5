/*
 * Checks how pointer events become taps, long presses, drags, pinches and pans. The fixture sets
 * up a camera whose own gesture collects what reaches the background, and helpers that create
 * objects which note their gestures. Events are pushed one to a frame, and the tests then compare
 * the notes, the objects' places and the pan and zoom. A touch belongs to what it landed on, and
 * the tests try this with overlapping objects, children, two fingers, screens and objects that
 * vanish. The last test feeds SDL events through the window pump.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/gesture_router.h"
#include "engine/input/window_events.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerPhase;

// Stands for a screen over the left 100 pixels. It takes the pointers that land there and does
// nothing with them.
class LeftPanel : public PointerLayer {
public:
    bool Covers(Vec2 position) override { return position.x < 100; }
    void OnPointer(const PointerEvent&) override {}
};

/// A world of 100 pixels to the unit, whose camera notes what it is told.
class InputTest : public testing::Test {
protected:
    InputTest() {
        const auto camera = SceneObject::Create("Camera");
        // Lets the camera outlive the scene that a test loads from data.
        camera->KeepAcrossLoads();
        camera->GetTransform()->SetPosition({6.4f, 3.6f, -10});
        // Half the view is 3.6 units high, so 7.2 units fill 720 pixels. With the camera at (6.4,
        // 3.6), the world point (3, 3) lies at pixel (300, 300).
        camera->AddComponent<Camera>()->SetOrthographicSize(3.6f);
        camera->AddComponent<ScreenTransformGesture>()->OnTransformed.Add([this](Ref<TransformGestureBase> gesture) {
            pan += Vec2(gesture->DeltaPosition());
            // Each change of scale is a ratio to the one before, so they are multiplied: 1.5 and
            // then 4/3 make 2.
            zoom *= gesture->DeltaScale();
        });
    }

    Handler<Ref<Gesture>> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    // Can be tapped but not dragged, which the tests use to see where a drag on it goes.
    Ref<Transform> Tappable(std::string name, Vec3 position, Ref<Transform> parent = {}) {
        const auto object = SceneObject::Create(name, parent);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<BoxCollider2D>();
        object->AddComponent<TapGesture>()->OnTapped.Add(Note("tap " + name));
        return object->GetTransform();
    }
    Ref<Transform> Draggable(std::string name, Vec3 position, Ref<Transform> parent = {}) {
        const auto item = Tappable(name, position, parent);
        const auto object = item->GetObject();
        object->AddComponent<LongPressGesture>()->OnLongPressed.Add(Note("hold " + name));
        object->AddComponent<ReleaseGesture>()->OnReleased.Add(Note("release " + name));
        object->AddComponent<TransformGesture>()->OnTransformed.Add([item](Ref<TransformGestureBase> gesture) {
            // Moves the object by the finger's change rather than to the finger, so it keeps its
            // offset from where it was grabbed.
            item->SetPosition(item->Position() + gesture->DeltaPosition());
        });
        return item;
    }
    void Send(PointerPhase phase, Vec2 position, int finger = 0) {
        Input::PushPointer({phase, finger, position});
        // The step gives each event its own frame.
        app.Step();
    }
    void Drag(Vec2 from, Vec2 to) {
        Send(Down, from);
        // Covers 49 fiftieths of the way in small moves, and the Up below brings the last one.
        // That is less than a second, and the finger never jumps.
        for (int i = 1; i < 50; ++i) Send(Move, Lerp(from, to, i / 50.0f));
        Send(Up, to);
    }
    static testing::AssertionResult IsAt(Ref<Transform> item, Vec2 place) {
        // Only x and y are compared; the depth is dropped.
        const Vec2 at(item->Position());
        return testing::AssertionResult(Distance(at, place) < 1e-3) << "at " << at.x << ", " << at.y;
    }

    std::vector<std::string> notes;
    Vec2 pan{0, 0};
    float zoom = 1;
    // Declared last, so it is destroyed first: the handlers in its scene write to the members
    // above.
    TestApp app;
};

TEST_F(InputTest, TapLongPressAndDragExcludeEachOther) {
    const auto cup = Draggable("cup", {3, 3, 0});
    Send(Down, {300, 300});
    // A shift of 4 pixels still counts as a tap.
    Send(Up, {304, 300});
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("tap cup", "release cup"));

    Send(Down, {300, 300});
    // One second without moving turns the touch into a long press, and the release then brings no
    // tap.
    app.Run(1);
    Send(Up, {300, 300});
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("hold cup", "release cup"));

    Drag({300, 300}, {500, 400});
    // A drag gives neither a tap nor a hold, but the release is still told.
    EXPECT_THAT(notes, ElementsAre("release cup"));
    // 200 pixels across and 100 up are 2 and 1 units, from (3, 3) to (5, 4).
    EXPECT_TRUE(IsAt(cup, {5, 4}));
    EXPECT_EQ(pan, Vec2(0, 0));
}

TEST_F(InputTest, TheNearestThingWithAGestureTakesTheTouch) {
    const auto girl = Draggable("girl", {3, 3, 0});
    const auto cup = Draggable("cup", {3.4f, 3, -1}, girl);
    const auto glass = SceneObject::Create("glass");
    // The glass is nearest to the camera but has no gesture, so touches pass through it.
    glass->GetTransform()->SetPosition({3, 3, -5});
    glass->AddComponent<BoxCollider2D>();

    // This point is on the girl but beside the cup.
    EXPECT_EQ(GestureRouter::ObjectAt({260, 300}), girl->GetObject());
    // Here the cup and the girl overlap. The cup is nearer, so it takes the drag and moves from
    // 3.4 to 5.4, while its parent stays.
    Drag({320, 300}, {520, 300});
    EXPECT_TRUE(IsAt(cup, {5.4f, 3}));
    EXPECT_TRUE(IsAt(girl, {3, 3}));
}

TEST_F(InputTest, ADragOnWhatOnlyTapsGoesToItsHolderOrTheBackground) {
    Tappable("switch", {8, 3, 0});
    const auto box = Draggable("box", {3, 3, 0});
    Tappable("lid", {3, 4, 0}, box);

    Drag({800, 300}, {700, 300});
    // The switch has no use for a drag, so it goes to the camera's gesture, which reports pixels
    // and not units.
    EXPECT_NEAR(pan.x, -100, 1e-2);
    Drag({300, 400}, {400, 400});
    // The lid cannot be dragged either, but its parent can: the box moves one unit, and no tap is
    // noted.
    EXPECT_TRUE(IsAt(box, {4, 3}));
    EXPECT_THAT(notes, ElementsAre("release box"));
}

TEST_F(InputTest, TwoFingersCarryTwoThingsOrPinchTheBackground) {
    const auto cup = Draggable("cup", {3, 3, 0});
    const auto pot = Draggable("pot", {6, 3, 0});
    const auto spread = [&](float y) {
        Send(Down, {300, y}, 1);
        Send(Down, {600, y}, 2);
        Send(Move, {150, y}, 1);
        // The Up event itself carries the last movement of 150 pixels.
        Send(Up, {750, y}, 2);
        Send(Up, {150, y}, 1);
    };
    spread(300);
    // Finger 1 went from 300 to 150 and finger 2 from 600 to 750, so each object moved 1.5 units
    // with its own finger.
    EXPECT_TRUE(IsAt(cup, {1.5f, 3}));
    EXPECT_TRUE(IsAt(pot, {7.5f, 3}));
    EXPECT_EQ(zoom, 1);

    spread(600);
    // At this height both fingers miss the objects. Their distance grows from 300 to 450 and then
    // to 600 pixels, which doubles the zoom.
    EXPECT_FLOAT_EQ(zoom, 2);
    // The middle of the fingers moves from 450 to 375 and back to 450, so the pans cancel out.
    EXPECT_EQ(pan, Vec2(0, 0));
    Input::PushWheel({600, 600}, -1);
    app.Step();
    EXPECT_LT(zoom, 2);
}

TEST_F(InputTest, APauseLetsGoAtOnceWithoutATap) {
    const auto cup = Draggable("cup", {3, 3, 0});
    Send(Down, {300, 300});
    Application::SetPaused(true);
    // The release is told during the pause call itself, without a step.
    EXPECT_THAT(notes, ElementsAre("release cup"));
    Application::SetPaused(false);
    // The touch ended with the pause, so this late Up neither moves the cup nor releases it again.
    Send(Up, {500, 300});
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_TRUE(IsAt(cup, {3, 3}));
}

TEST_F(InputTest, AThingMayVanishUnderTheFinger) {
    const auto cup = Draggable("cup", {3, 3, 0});
    const auto pot = Draggable("pot", {6, 3, 0});
    // The object is destroyed inside its own gesture's callback, on the first move, while most of
    // the drag is still to come.
    cup->GetComponent<TransformGesture>()->OnTransformed.Add([cup] { DestroyNow(cup->GetObject()); });
    pot->GetComponent<TransformGesture>()->OnTransformed.Add([pot] { pot->GetObject()->SetActive(false); });
    Drag({300, 300}, {400, 300});
    Drag({600, 300}, {700, 300});
    // A deactivated object is still told of the release; a destroyed one is not.
    EXPECT_THAT(notes, ElementsAre("release pot"));
    // The rest of each drag is dropped and does not pass to the background.
    EXPECT_EQ(pan, Vec2(0, 0));
    EXPECT_THAT(app.Problems(), IsEmpty());
}

TEST_F(InputTest, ATapCanBeWiredInData) {
    // The circle's centre is at (3, 5), the position plus the offset. The tap at (3.8, 5) is 0.8
    // from it, within the radius of 1, though far from the object's own position.
    app.LoadScene(R"([{"name": "Balloon", "position": [3, 3], "components": {
        "CircleCollider2D": {"radius": 1, "offset": [0, 2]},
        "TapGesture": {"OnTapped": {"call": ".:SetActive", "with": false}}}}])");
    const auto balloon = SceneObject::Find("Balloon");
    Send(Down, {380, 500});
    Send(Up, {380, 500});
    EXPECT_FALSE(balloon->IsActiveSelf());
}

TEST_F(InputTest, AScreenKeepsTheFingerThatLandedOnIt) {
    Input::AddLayer(PointerLayer::Order::Screens, std::make_unique<LeftPanel>());
    const auto cup = Draggable("cup", {1, 3, 0});
    // The cup reaches under the panel here, but the panel covers the point.
    EXPECT_FALSE(GestureRouter::ObjectAt({80, 300}));
    // The finger leaves the panel at 100 pixels and still belongs to it, so neither the cup nor
    // the background moves.
    Drag({80, 300}, {400, 300});
    EXPECT_TRUE(IsAt(cup, {1, 3}));
    EXPECT_EQ(pan, Vec2(0, 0));
}

TEST_F(InputTest, WindowEventsBecomeAFingerAKeyAndAQuit) {
    // The pump needs SDL's event queue, which has to be started here and is shut down at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    const auto pump = [](SDL_Event event) {
        SDL_PushEvent(&event);
        PumpWindowEvents();
    };
    pump({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 20}});
    pump({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    app.Step();
    EXPECT_TRUE(Input::PointerWentDown() && Input::KeyWentDown(Key::Escape));
    // SDL counts rows from the top and the game from the bottom: 720 - 20 = 700.
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 700));
    app.Step();
    // Going down is reported for one frame only, while the held state lasts until the pointer is
    // let go.
    EXPECT_FALSE(Input::PointerWentDown() || Input::KeyWentDown(Key::Escape));
    EXPECT_TRUE(Input::IsPointerHeld());

    pump({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsPaused() && Application::IsQuitRequested());
    // Quitting pauses the game, and that lets go of the pointer although no button-up event came.
    EXPECT_FALSE(Input::IsPointerHeld());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace dollhouse
