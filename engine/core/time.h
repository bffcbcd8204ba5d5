#pragma once

#include <chrono>
#include <cstdint>

namespace dollhouse {

/// Time as the frames count it, in seconds since launch. Game time follows the time scale; real time does not.
namespace Time {

constexpr float FixedDelta = 0.02f;

double Now();
double RealNow();
/// The length of this frame.
float Delta();
float RealDelta();
float Scale();
void SetScale(float scale);
std::int64_t FrameCount();

/// Begins a frame that is `seconds` of real time after the last. The application calls this.
void Advance(double seconds);
/// Tells the next frame that `seconds` of the present one went into work that held the picture still, such as taking
/// a photo. Nothing that moves, in game or in real time, then leaps over that wait: the next frame counts only what
/// is left of its length, and never less than an ordinary frame. Several holds in one frame add up.
void Hold(double seconds);

}  // namespace Time

/// The wall clock.
namespace Clock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
/// Sets the clock, which from then on advances with the frames instead of following the machine's.
void Simulate(TimePoint now);

}  // namespace Clock

}  // namespace dollhouse
