/*
 * Turns weights into running sums and finds the one a random number falls under.
 */
#include "framework/core/weighted_random.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace dollhouse {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    std::vector<float> lookups;
    float reached = 0;
    for (const float weight : weights) lookups.push_back(reached += weight / sum);
    return lookups;
}

int WeightedRandom::BinarySearch(float needle, const std::vector<float>& lookups) {
    if (lookups.empty()) return 0;
    // The last entry is left out of the search, so a needle above a final sum rounded below 1
    // still gives a valid index. With sums 0.25, 0.5 and 1, needle 0.3 gives 1.
    return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
    return lookups.empty() ? -1 : BinarySearch(Random::Value(), lookups);
}

}  // namespace dollhouse
