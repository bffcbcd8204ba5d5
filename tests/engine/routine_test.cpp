/*
 * Runs coroutines on a host component and records the frame numbers at which they go on, so timing
 * can be checked exactly. At the 60 frames per second these numbers rest on, half a second is 30
 * frames.
 */
#include <gmock/gmock.h>

#include "tests/engine/probe.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;
using Frames = std::vector<std::int64_t>;

Routine NoteAfter(Wait wait, Frames& frames) {
    co_await wait;
    frames.push_back(Time::FrameCount());
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Routine Nest(Frames& frames) {
    frames.push_back(Time::FrameCount());
    co_await NoteAfter(WaitSeconds(0.5f), frames);
    co_await NoteAfter(EndOfFrame(), frames);
    co_await Throw();
    frames.push_back(-1);
}

// The end of the routine comes from within its own body, so the wait after it must not be resumed
// and frames stays empty.
Routine EndFromInside(Action end, Frames& frames) {
    co_await NextFrame();
    end();
    co_await NoteAfter(NextFrame(), frames);
}

class RoutineTest : public testing::Test {
protected:
    // Declared before app, so routines that hold a reference to it are gone first.
    Frames frames;
    TestApp app{Probe::Register};
    Ref<Probe> host = SceneObject::Create("Host")->AddComponent<Probe>();
};

TEST_F(RoutineTest, NestedRoutinesRunDepthFirstAndPassOnTheirFailure) {
    const RoutineHandle nest = host->StartRoutine(Nest(frames));
    host->StartRoutine(NoteAfter(nest.Completion(), frames));
    app.Run(1);
    // Nest notes 0, then 30 after half a second and 30 again at that frame's end. Throw fails in
    // frame 31, which skips the -1 and completes nest, so the waiting routine notes 31.
    EXPECT_THAT(frames, ElementsAre(0, 30, 30, 31));
    EXPECT_TRUE(app.Logged("routine failed"));
}

TEST_F(RoutineTest, DrivenByHandANestedFailureCanEndAlone) {
    // By hand, a routine runs on through its waits.
    const auto runOut = [](Routine routine, const Routine::Dropped& dropped) {
        while (dropped ? routine.Step(dropped) : routine.Step()) continue;
    };
    int dropped = 0;
    runOut(Nest(frames), [&](std::exception_ptr) { ++dropped; });
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(frames.back(), -1) << "the routine that awaited it goes on";
    EXPECT_THROW(runOut(Nest(frames), {}), std::runtime_error);
}

TEST_F(RoutineTest, OnlyRealTimePassesAtTimeScaleZero) {
    Time::SetScale(0);
    host->StartRoutine(NoteAfter(WaitSeconds(0.5f), frames));
    host->StartRoutine(NoteAfter(WaitRealSeconds(0.5f), frames));
    app.Run(1);
    Time::SetScale(1);
    app.Run(1);
    // The real-time wait ends at 30. The scaled one begins to count at frame 60 and ends at 90.
    EXPECT_THAT(frames, ElementsAre(30, 90));
}

TEST_F(RoutineTest, ARoutineCanEndItself) {
    // Destroying the host comes last, since each round first switches it on again.
    const Action ways[] = {[&] { host->StopAllRoutines(); }, [&] { host->GetObject()->SetActive(false); },
                           [&] { DestroyNow(host->GetObject()); }};
    for (const Action& way : ways) {
        host->GetObject()->SetActive(true);
        const RoutineHandle handle = host->StartRoutine(EndFromInside(way, frames));
        app.Step(3);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_THAT(frames, ElementsAre());
    EXPECT_THAT(app.Problems(), ElementsAre());
}

TEST_F(RoutineTest, DelayedCallsRepeatUntilCancelled) {
    host->CallRepeating({host, &Probe::Count}, 0.5f, 0.25f);
    host->CallLater([&] { host->CancelCalls({host, &Probe::Count}); }, 1.1f);
    app.Run(2);
    // Calls come at 0.5, 0.75 and 1.0; the cancel at 1.1 stops the one due at 1.25.
    EXPECT_EQ(host->number, 3);
    EXPECT_FALSE(host->HasPendingCall());
}

}  // namespace
}  // namespace dollhouse
