/*
 * Queues calls from several threads while the app is stepping, and checks that each of them ran
 * once and on the main thread.
 */
#include <gmock/gmock.h>
#include <thread>

#include "engine/core/log.h"
#include "framework/core/next_frame_call.h"
#include "framework/register.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

TEST(NextFrameThreads, CallsFromManyThreadsEachRunOnceOnTheMainOne) {
    constexpr int Threads = 4;
    constexpr int CallsEach = 500;
    TestApp app(RegisterFramework);
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    // A call run on any other thread adds nothing, so the total would then fall short of 4 * 500 =
    // 2000.
    const auto count = [&] { calls += std::this_thread::get_id() == mainThread; };
    NextFrameCall::Add([] {});

    std::vector<std::jthread> workers;
    for (int worker = 0; worker < Threads; ++worker) {
        workers.emplace_back([&] {
            for (int call = 0; call < CallsEach; ++call) NextFrameCall::Add(count);
            Log::Info("worker done");
        });
    }
    app.Step(200);
    // Destroying a jthread joins it, so every Add has returned before the last two steps run what
    // is still queued.
    workers.clear();
    app.Step(2);
    EXPECT_EQ(calls, Threads * CallsEach);
    EXPECT_TRUE(app.Logged("worker done"));
}

}  // namespace
}  // namespace dollhouse
