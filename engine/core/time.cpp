/*
 * Moves game time and real time forward once a frame and keeps both in one state per run. Hold
 * gathers waits that the next Advance takes out of its step, and a simulated wall clock is derived
 * from real time.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/run_local.h"

namespace dollhouse {
namespace {

// After a stall the game loses time rather than jumping.
constexpr double LongestGameStep = 1.0 / 3;
/// The least that a frame after a hold counts.
constexpr double OrdinaryFrame = 1.0 / 60;

struct TimeState {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double held = 0;
    std::int64_t frame = 0;
    std::optional<Clock::TimePoint> clockAtLaunch;
};

constinit RunLocal<TimeState> state;

Clock::TimePoint::duration SinceLaunch() {
    return std::chrono::round<Clock::TimePoint::duration>(std::chrono::duration<double>(state->realNow));
}

}  // namespace

double Time::Now() {
    return state->now;
}
double Time::RealNow() {
    return state->realNow;
}
float Time::Delta() {
    return state->delta;
}
float Time::RealDelta() {
    return state->realDelta;
}
float Time::Scale() {
    return state->scale;
}
void Time::SetScale(float scale) {
    state->scale = std::clamp(scale, 0.0f, 100.0f);
}
std::int64_t Time::FrameCount() {
    return state->frame;
}

void Time::Hold(double seconds) {
    state->held += std::max(seconds, 0.0);
}

void Time::Advance(double seconds) {
    state->realNow += seconds;
    // A frame of 2.05 s with 2 s held counts 0.05 s; one of 2.01 s counts 1/60 s instead of 0.01.
    // `realNow` has already taken the full length.
    if (const double held = std::exchange(state->held, 0); held > 0)
        seconds = std::max(seconds - held, std::min(seconds, OrdinaryFrame));
    // Capped before scaling: one second at scale 2 adds 2/3 s of game time, while the real delta
    // stays 1.
    const double scaled = std::min(seconds, LongestGameStep) * state->scale;
    state->realDelta = static_cast<float>(seconds);
    state->now += scaled;
    state->delta = static_cast<float>(scaled);
    ++state->frame;
}

Clock::TimePoint Clock::Now() {
    return state->clockAtLaunch ? *state->clockAtLaunch + SinceLaunch() : std::chrono::system_clock::now();
}

void Clock::Simulate(TimePoint now) {
    // Takes off the real time already passed, so that Now returns exactly `now` until the next
    // frame.
    state->clockAtLaunch = now - SinceLaunch();
}

}  // namespace dollhouse
