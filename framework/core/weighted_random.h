#pragma once

#include <vector>

namespace dollhouse {

/// Picks an index with a chance in proportion to its weight.
class WeightedRandom {
public:
    /// The running sums of the weights, scaled to end at 1. The weights must add up to more than 0.
    static std::vector<float> CalcLookups(const std::vector<float>& weights);
    /// The first index whose sum reaches the needle, or else the last.
    static int BinarySearch(float needle, const std::vector<float>& lookups);
    /// -1 when there is nothing to pick from.
    static int PrecalculatedRandomW(const std::vector<float>& lookups);
    static int RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
};

}  // namespace dollhouse
