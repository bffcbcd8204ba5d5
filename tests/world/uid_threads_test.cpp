/*
 * Ids are drawn on several threads, and beside the seeded random numbers, to show that they stay
 * distinct and leave those numbers unchanged.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/random.h"
#include "world/registry/uid_gen.h"

namespace dollhouse {
namespace {

// Under the thread sanitizer these show any state that ids share with each other or with the main thread.

TEST(UidThreads, IdsFromManyThreadsAreDistinctWhileTheMainThreadDrawsItsOwnNumbers) {
    constexpr int Threads = 4;
    constexpr int IdsEach = 2000;
    UIDGen::Prepare();
    std::vector<std::vector<std::int64_t>> drawn(Threads);
    std::atomic<int> working = Threads;
    {
        // The threads join when this vector goes out of scope, so the ids are read only after all
        // writing is over. Each worker fills its own element of a vector that is never resized,
        // which needs no lock.
        std::vector<std::jthread> workers;
        for (auto& ids : drawn) {
            workers.emplace_back([&] {
                for (int i = 0; i < IdsEach; ++i) ids.push_back(UIDGen::NewUid().Data);
                --working;
            });
        }
        while (working > 0) Random::Bits();
    }
    std::set<std::int64_t> ids;
    for (const auto& some : drawn) {
        for (const std::int64_t id : some) {
            EXPECT_GT(id, 0);
            ids.insert(id);
        }
    }
    EXPECT_EQ(ids.size(), std::size_t{Threads * IdsEach});
}

TEST(UidThreads, IdsLeaveTheRunsRandomNumbersAlone) {
    UIDGen::Prepare();
    Random::Seed(5);
    const std::uint64_t first = Random::Bits();
    // The same seed must give the same first number even with ten ids drawn in between.
    Random::Seed(5);
    for (int i = 0; i < 10; ++i) UIDGen::NewUid();
    EXPECT_EQ(Random::Bits(), first);
}

}  // namespace
}  // namespace dollhouse
