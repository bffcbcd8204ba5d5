#pragma once

#include <cstdint>

#include "engine/scene/application.h"

namespace dollhouse {

/// Starts the monkey again and again on one data folder and kills it: at any moment of its start or its play, or at any
/// step of writing a file. Every file must stay readable, and every start must reach a floor that plays without a
/// fault. Answers the number of rounds that failed.
int RunKills(LaunchOptions options, std::uint64_t seed, int kills);

}  // namespace dollhouse
