#pragma once

#include <random>
#include <string_view>

namespace dollhouse {

/// Chance that depends only on a name, so that changing one clip leaves every other as it was.
class Dice {
public:
    explicit Dice(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        _engine.seed(seed);
    }

    // The standard distributions differ between libraries; the engine itself does not.
    double Between(double low, double high) { return low + (high - low) * (_engine() / 4294967296.0); }

private:
    std::mt19937 _engine;
};

}  // namespace dollhouse
