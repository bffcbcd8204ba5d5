/*
 * Runs tweens frame by frame and compares positions, callbacks and reported problems with values
 * worked out by hand. `Step` counts frames of 1/60 second, so 30 frames are half a second. The
 * fixture gives each test its own app, an object to move and `notes`, where callbacks leave their
 * names in the order they fire.
 */
#include <gmock/gmock.h>

#include "engine/tween/tweens.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public testing::Test {
protected:
    float X() const { return cup->LocalPosition().x; }
    Tween Slide(float x, float seconds) const { return Tweens::LocalMoveX(cup, x, seconds).SetEase(Ease::Linear); }
    Action Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // Members are destroyed in reverse, so `notes` is still there for callbacks that fire while
    // the app closes, and `cup` is created once the app stands.
    std::vector<std::string> notes;
    TestApp app;
    Ref<Transform> cup = SceneObject::Create("Cup")->GetTransform();
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (const auto& [name, ease] : NamesOf(Ease())) {
        // Flash with an even count ends at 0, as the last check with 2 shows, so it takes 3 here.
        const Easing easing{ease, ease == Ease::Flash ? 3 : Easing::DefaultOvershoot};
        EXPECT_EQ(easing.At(0), 0) << name;
        EXPECT_EQ(easing.At(1), 1) << name;
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(easing.At(i / 1000.0f), easing.At((i + 1) / 1000.0f), 0.04) << name;
    }
    EXPECT_FLOAT_EQ(Easing{Ease::OutQuint}.At(0.5f), 1 - 1 / 32.0f);
    EXPECT_NEAR(Easing{Ease::OutBack}.At(0.58f), 1.1f, 1e-3);
    EXPECT_EQ((Easing{Ease::Flash, 2}.At(1)), 0);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsOnTheExactFrame) {
    // Being speed-based, 4 means units per second. After 60 frames, 30 of them delay, x is 6 + 4 *
    // 0.5 = 8, and the remaining 2 units take 30 more.
    const Tween tween = Slide(10, 4).SetSpeedBased().SetDelay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    app.Step(20);
    cup->SetLocalPosition({6, 0, 0});
    app.Step(40);
    EXPECT_NEAR(X(), 8, 1e-3);
    app.Step(29);
    EXPECT_THAT(notes, IsEmpty());
    app.Step();
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("complete", "kill"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, YoyoReturnsAndReportsEveryLoopEvenWithinOneFrame) {
    // Both loops together last 0.008 seconds, less than one frame.
    Slide(1, 0.004f).SetLoops(2, LoopType::Yoyo).OnLoop(Note("loop")).OnComplete(Note("complete"));
    app.Step();
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("loop", "loop", "complete"));
}

TEST_F(TweenTest, RotationGoesTheShortestWay) {
    cup->SetLocalRotation(350);
    Tweens::LocalRotate(cup, 10, 1).SetEase(Ease::Linear);
    // Halfway from 350 to 10 through 360 is 0; the long way round would give 180.
    app.Step(30);
    EXPECT_NEAR(DeltaAngle(cup->LocalRotation(), 0), 0, 1e-2);
}

TEST_F(TweenTest, AKeptTweenFollowsNewEndsUntilItsTargetsTweensAreKilled) {
    const Tween tween = Slide(1, 0.5f).KeepAlive().OnComplete(Note("complete"));
    app.Step(60);
    tween.Retarget(3.0f);
    // The new run starts from 1 and is half done: 1 + (3 - 1) / 2 = 2.
    app.Step(15);
    Tweens::Kill(cup);
    app.Step(60);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndRepeatsFromItsStart) {
    // One pass lasts 0.5 + 0.5 + 1 = 2 seconds, as `Join` runs alongside the slide. Frame 90 is
    // halfway from 2 to 6, and frame 135 is halfway from 0 to 2 in the second pass.
    Tweens::MakeSequence()
        .AppendCallback(Note("go"))
        .Append(Slide(2, 0.5f).OnComplete(Note("there")))
        .Join(Tweens::Scale(cup, 2, 0.25f))
        .AppendInterval(0.5f)
        .Append(Slide(6, 1))
        .SetLoops(2)
        .OnComplete(Note("complete"));
    app.Step(90);
    EXPECT_NEAR(X(), 4, 1e-3);
    EXPECT_EQ(cup->LocalScale(), Vec2(2, 2));
    app.Step(45);
    EXPECT_NEAR(X(), 1, 1e-3);
    app.Step(105);
    EXPECT_EQ(X(), 6);
    EXPECT_THAT(notes, ElementsAre("go", "there", "go", "there", "complete"));
}

TEST_F(TweenTest, PunchAndShakeComeBackToRest) {
    Vec2 point(5, 5);
    Tweens::PunchScale(cup, {1, 1}, 1);
    Tweens::Shake(
        cup, [&] { return point; }, [&](Vec2 to) { point = to; }, 1, {.strength = 15});
    app.Step(3);
    EXPECT_NEAR(cup->LocalScale().x, 2, 1e-3);
    EXPECT_GT(Distance(point, {5, 5}), 1);
    // Frame 60 ends both, and the exact comparisons allow no leftover offset.
    app.Step(57);
    EXPECT_EQ(cup->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(point, Vec2(5, 5));
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleButNotAPause) {
    Time::SetScale(0);
    Slide(1, 0.1f);
    Tweens::DelayedCall(0.1f, Note("called"));
    EXPECT_EQ(Tweens::PauseAll(), 2);
    app.Step(30);
    EXPECT_THAT(notes, IsEmpty());
    for (const Tween& paused : Tweens::Paused()) paused.Play();
    // Both play now, but at time scale 0 the slide does not advance.
    app.Step(30);
    EXPECT_THAT(notes, ElementsAre("called"));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, DestroyingTheTargetFromACallbackEndsItsTweensQuietly) {
    // Destroying the target drops its tweens without their complete or kill callbacks.
    Slide(1, 0.1f).SetLoops(3).OnLoop([&] { DestroyNow(cup->GetObject()); }).OnComplete(Note("complete"));
    Tweens::Scale(cup, 2, 1).OnKill(Note("kill"));
    app.Run(2);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(app.Problems(), IsEmpty());
}

TEST_F(TweenTest, AFailingSetterIsLoggedOnceAndStopsOnlyItsOwnTween) {
    // The setter would throw on each frame, so a single problem shows that the tween was stopped.
    Tweens::Value<float>(
        cup, [] { return 0.0f; }, [](float) { throw std::runtime_error("broken"); }, 1, 1);
    Slide(1, 0.1f);
    app.Run(1);
    EXPECT_EQ(app.Problems().size(), 1u);
    EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace dollhouse
