#pragma once

#include <cstdint>

/// The run's one source of random numbers; the same seed gives the same numbers on every machine.
namespace dollhouse::Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();
/// From 0 up to, but not including, 1.
float Value();
/// From `min` up to, but not including, `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace dollhouse::Random
