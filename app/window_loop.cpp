#include "app/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/window_events.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Some motion is counted in frames, so the game never runs faster than this.
constexpr int FullRate = 60;
constexpr int PausedWakeMilliseconds = 250;

Stopwatch::duration FrameLength() {
    const int asked = Application::TargetFrameRate();
    return std::chrono::round<Stopwatch::duration>(Seconds(1.0 / (asked > 0 ? std::min(asked, FullRate) : FullRate)));
}

}  // namespace

void RunWindowLoop(Application& application) {
    auto lastFrame = Stopwatch::now();
    auto nextFrame = lastFrame;
    for (PumpWindowEvents(); !Application::IsQuitRequested(); PumpWindowEvents()) {
        if (Application::IsPaused()) {
            SDL_WaitEventTimeout(nullptr, PausedWakeMilliseconds);
            lastFrame = Stopwatch::now();
            continue;
        }
        const auto now = Stopwatch::now();
        application.Step(Seconds(now - std::exchange(lastFrame, now)).count(), Drawing::Draw);
        // A slow frame is not made up for with a burst of quick ones.
        nextFrame = std::max(nextFrame + FrameLength(), Stopwatch::now() - FrameLength());
        std::this_thread::sleep_until(nextFrame);
    }
    Application::SetPaused(true);
}

}  // namespace dollhouse
