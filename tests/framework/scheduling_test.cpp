/*
 * Checks a repeating callback started through CoroutineHandler against three kinds of wait, then
 * once more while the game is paused. Each run counts calls over a fixed stretch of app time and
 * stops the callback before reading the counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "framework/core/coroutine_handler.h"
#include "framework/core/pause_manager.h"
#include "framework/register.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

TEST(Scheduling, ARepeatingCallbackWaitsItsWholeTimeBeforeEachCall) {
    TestApp app(RegisterFramework);
    const std::pair<const char*, Wait> cases[] = {
        {"own real-time wait", Wait(std::make_shared<CoroutineHandler::WaitRealtime>(0.5f))},
        {"game seconds", WaitSeconds(0.5f)},
        {"real seconds", WaitRealSeconds(0.5f)},
    };
    for (const auto& [what, wait] : cases) {
        SCOPED_TRACE(what);
        int calls = 0;
        const auto ticking = CoroutineHandler::Start(
            wait, [&] { ++calls; }, false, true);
        // Calls fall due at 0.5, 1.0, 1.5 and 2.0 seconds, so 2.1 seconds hold four. A callback
        // that also fired on starting would make it five.
        app.Run(2.1f);
        ticking.Stop();
        EXPECT_EQ(calls, 4);
    }

    // Its own real-time wait is not held by the pause.
    PauseManager::SetPause(true);
    int calls = 0;
    const auto ticking = CoroutineHandler::Start(
        Wait(std::make_shared<CoroutineHandler::WaitRealtime>(0.5f)), [&] { ++calls; }, false, true);
    app.Run(2.1f);
    ticking.Stop();
    PauseManager::SetPause(false);
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace dollhouse
