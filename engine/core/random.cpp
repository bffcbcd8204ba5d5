/*
 * Draws every number from one per-run 64-bit Mersenne Twister, which starts from random_device
 * until Seed replaces its state.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/run_local.h"

namespace dollhouse {
namespace {

struct Generator {
    std::mt19937_64 bits{std::random_device()()};
};

constinit RunLocal<Generator> generator;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator->bits.seed(seed);
}
std::uint64_t Random::Bits() {
    return generator->bits();
}
float Random::Value() {
    // The top 24 bits fit a float exactly, so nothing rounds up to 1.
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}
float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps the widest int range from overflowing.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

}  // namespace dollhouse
