#include "app/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "engine/core/time.h"
#include "engine/input/window_events.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Some motion is counted in frames, so the game never runs faster than this.
constexpr int FullRate = 60;
constexpr int PausedWakeMilliseconds = 250;
// Under the game's own pause nothing moves but what a touch starts, so once the screen has been left alone for a
// while the loop steps once a second and leaves the picture as it is; any event, an uncovered window among them,
// brings drawing and the full rate back at once.
constexpr Seconds StillAfter{2};
constexpr int StillFrameMilliseconds = 1000;

/// Until an event comes or the time is up. SDL waits in the system only where its video driver can; with the others
/// it would look for events every millisecond, which keeps a minimised game busy for hours, so there the loop sleeps.
void WaitForEvent(int milliseconds) {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "x11" || driver == "wayland") {
        SDL_WaitEventTimeout(nullptr, milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

Stopwatch::duration FrameLength() {
    const int asked = Application::TargetFrameRate();
    return std::chrono::round<Stopwatch::duration>(Seconds(1.0 / (asked > 0 ? std::min(asked, FullRate) : FullRate)));
}

}  // namespace

void RunWindowLoop(Application& application) {
    auto lastFrame = Stopwatch::now();
    auto nextFrame = lastFrame;
    auto lastEvent = lastFrame;
    const auto pending = [] { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; };
    for (PumpWindowEvents(); !Application::IsQuitRequested(); PumpWindowEvents()) {
        if (Application::IsPaused()) {
            WaitForEvent(PausedWakeMilliseconds);
            lastEvent = lastFrame = Stopwatch::now();
            continue;
        }
        const auto now = Stopwatch::now();
        const bool still = now - lastEvent > StillAfter;
        application.Step(Seconds(now - std::exchange(lastFrame, now)).count(), still ? Drawing::Skip : Drawing::Draw);
        if (Time::Scale() != 0) lastEvent = Stopwatch::now();
        if (Stopwatch::now() - lastEvent > StillAfter && !pending()) {
            SDL_WaitEventTimeout(nullptr, StillFrameMilliseconds);
            if (pending()) lastEvent = Stopwatch::now();
            nextFrame = Stopwatch::now();
            continue;
        }
        // A slow frame is not made up for with a burst of quick ones.
        nextFrame = std::max(nextFrame + FrameLength(), Stopwatch::now() - FrameLength());
        std::this_thread::sleep_until(nextFrame);
        if (pending()) lastEvent = Stopwatch::now();
    }
    Application::SetPaused(true);
}

}  // namespace dollhouse
