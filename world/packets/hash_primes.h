#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

/// The sizes that hash tables may take.
namespace dollhouse::Tiko3::HashPrimes {

inline constexpr auto primesM2 = [] {
    std::array<int, 22> powers{};
    for (std::size_t i = 0; i < powers.size(); ++i) powers[i] = 4 << i;
    return powers;
}();

inline constexpr std::array<int, 72> primes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

/// The first power of two that holds the capacity, or the largest there is.
constexpr int GetPrimeM2(int capacity) {
    return *std::lower_bound(primesM2.begin(), primesM2.end() - 1, capacity);
}

/// One more than the first prime that holds the capacity, or than the largest there is.
constexpr int GetPrime(int capacity) {
    return *std::lower_bound(primes.begin(), primes.end() - 1, capacity) + 1;
}

}  // namespace dollhouse::Tiko3::HashPrimes
