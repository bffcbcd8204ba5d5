/*
 * Checks clips played by an animator, bones posed by a skeleton, and the errors given for faulty
 * animation data. The animator tests share a fixture that writes a controller and loads a panel
 * with a star beneath it. They then step the app by whole frames, sixty to the second, and compare
 * the star with values worked out from the key frames. The skeleton test goes as far as the pixels
 * of a captured picture.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // Idle loops for one second, Show leads on to Idle, and Hide has no successor. The track
        // named "." drives the panel itself, and the others name a child.
        app.WriteAsset("animations/panel.json", R"({"start": "Idle", "clips": {
          "Idle": {"loop": true, "tracks": {"Star": {"rotation": [[0, 0], [1, 90, "Linear"]]}}},
          "Show": {"next": "Idle", "tracks": {".": {"alpha": [[0, 0], [0.5, 1]]},
                                              "Star": {"position": [[0, [0, 0]], [0.5, [40, 8]]]}}},
          "Hide": {"length": 2, "tracks": {"Star": {"active": [[0, true], [0.5, false]]}}}}})");
        app.LoadScene(R"([{"name": "Panel", "components": {"CanvasGroup": {}, "Animator": {"controller": "panel"}},
                           "children": [{"name": "Star", "components": {"Image": {}}}]}])");
        animator = Named<Animator>("Panel");
        star = Named<Transform>("Star");
    }

    TestApp app;
    Ref<Animator> animator;
    Ref<Transform> star;
};

TEST_F(AnimatorTest, TriggersStartClipsWhichLoopLeadOnOrHold) {
    // Ninety frames are 1.5 seconds, half way through the second round of Idle, so the star stands
    // at half of 90 degrees.
    app.Step(90);
    EXPECT_NEAR(star->LocalRotation(), 45, 0.01);

    animator->SetTrigger("Show");
    // Fifteen frames are 0.25 of the 0.5 seconds in which alpha rises from 0 to 1.
    app.Step(15);
    EXPECT_NEAR(Named<CanvasGroup>("Panel")->Alpha(), 0.5, 0.01);
    // After 35 frames Show has ended and Idle runs. Idle has no position track, so the star keeps
    // the last place that Show gave it.
    app.Step(20);
    EXPECT_EQ(star->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(40, 8));
    EXPECT_EQ(animator->CurrentClip(), "Idle");

    animator->SetTrigger("Hide");
    // An unknown trigger is only logged: Hide goes on, and the message does not count among the
    // app's problems.
    animator->SetTrigger("Dance");
    // Frame 29 is at 0.483 seconds, just before the key at 0.5 that switches the star off.
    app.Step(29);
    EXPECT_TRUE(star->GetObject()->IsActiveSelf());
    app.Run(3);
    EXPECT_FALSE(star->GetObject()->IsActiveSelf());
    EXPECT_TRUE(app.Logged("no trigger \"Dance\""));
    EXPECT_EQ(animator->ClipLength("Show"), 0.5f);
    // The stated length wins over the last key, which is at 0.5; Show has none and ends with its
    // last key.
    EXPECT_EQ(animator->ClipLength("Hide"), 2);
    EXPECT_THAT(app.Problems(), testing::IsEmpty());
}

TEST_F(AnimatorTest, HoldsWhilePausedOrDisabledAndStartsAfreshWhenReactivated) {
    Time::SetScale(0);
    app.Step(10);
    animator->SetUnscaledTime(true);
    app.Step(10);
    animator->SetEnabled(false);
    app.Step(10);
    animator->SetEnabled(true);
    app.Step(10);
    // Only the second and fourth groups of ten frames count: 20 frames are a third of a second,
    // and a third of 90 degrees is 30.
    EXPECT_NEAR(star->LocalRotation(), 30, 0.01);

    animator->SetTrigger("Hide");
    // Unlike disabling the component, deactivating the object forgets the clip and its trigger, so
    // the start clip plays again.
    animator->GetObject()->SetActive(false);
    animator->GetObject()->SetActive(true);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
}

TEST(Skeleton, APictureFollowsItsBonesOnTheScreen) {
    TestApp app;
    app.WriteAsset("art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-pivot="10 10">
                                     <rect width="20" height="20" fill="#ff0000"/></svg>)");
    app.WriteAsset("animations/arm.json", R"({
      "bones": [{"name": "arm", "rotation": 45}, {"name": "hand", "parent": "arm", "position": [100, 0], "sprite": "dot"}],
      "animations": {"raise": {"tracks": {"arm": {"rotation": [[0, -45], [1, 45]]}}}}})");
    app.LoadScene(R"([{"name": "Canvas", "components": {"Canvas": {"referenceSize": [1280, 720]}},
                       "children": [{"name": "Arm", "components": {"SkeletonGraphic": {"skeleton": "arm"}}}]}])");
    const auto graphic = Named<SkeletonGraphic>("Arm");
    EXPECT_THROW(graphic->SetAnimation("wave", false), std::invalid_argument);

    graphic->SetAnimation("raise", false, 2);
    // The pose is set at once, without a step. The key of -45 is added to the bone's own 45
    // degrees, so the arm lies flat and the hand is at x = 100.
    EXPECT_NEAR(graphic->PoseOf("hand").place.origin.x, 100, 0.01);
    // At double speed the one-second clip needs 30 frames, so 35 are past its end.
    app.Step(35);
    EXPECT_FALSE(graphic->IsPlaying());
    const Bitmap shot = Display::Capture();
    const Pixel red{255, 0, 0, 255};
    // The arm now points straight up, at 45 + 45 degrees. The hand is 100 pixels above the canvas
    // centre (640, 360), and rows are counted from the top.
    EXPECT_EQ(shot.At(640, 260), red);
    EXPECT_NE(shot.At(740, 360), red);
}

TEST(AnimationData, MistakesAreNamedWithTheirFile) {
    TestApp app;
    // Overwrites the same asset for each case and demands a DataError that names both the file and
    // the mistake. The loader is a generic parameter because controllers and skeletons load
    // through different functions.
    const auto expectError = [&](const char* json, const char* message, auto load) {
        app.WriteAsset("animations/bad.json", json);
        EXPECT_THAT([&] { load("bad"); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                              testing::HasSubstr("animations/bad.json"), testing::HasSubstr(message))));
    };
    expectError(R"({"start": "A"})", "unknown clip", AnimationController::LoadAsset);
    expectError(R"({"clips": {"A": {"next": "B"}}})", "unknown clip", AnimationController::LoadAsset);
    expectError(R"({"clips": {"A": {"tracks": {".": {"alpha": [[1, 0], [0, 1]]}}}}})", "order",
                AnimationController::LoadAsset);
    // A parent has to stand earlier in the list, so a bone cannot be its own parent.
    expectError(R"({"bones": [{"name": "a", "parent": "a"}]})", "comes before", Skeleton::LoadAsset);
    expectError(R"({"bones": [{"name": "a"}, {"name": "a"}]})", "own name", Skeleton::LoadAsset);
    expectError(R"({"animations": {"A": {"tracks": {"leg": {}}}}})", "unknown bone", Skeleton::LoadAsset);
}

}  // namespace
}  // namespace dollhouse
