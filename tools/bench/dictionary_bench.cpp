/*
 * Both benchmarks fill a map with the same random ids and time looking all of them up in the same
 * shuffled order, so that only the map differs.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>

#include "world/packets/fast_dictionary.h"

// The game's dictionary should look ids up no slower than the standard map.
namespace dollhouse {
namespace {

std::vector<std::int64_t> MakeIds(const benchmark::State& state) {
    std::vector<std::int64_t> ids(state.range(0));
    std::ranges::generate(ids, std::mt19937_64(1));
    return ids;
}

void LookUpAll(benchmark::State& state, std::vector<std::int64_t> ids, auto lookUp) {
    // The order differs from that of insertion, so a map that stores its entries in sequence gains
    // nothing from being walked in sequence.
    std::ranges::shuffle(ids, std::mt19937_64(2));
    for (auto _ : state) {
        for (std::int64_t id : ids) benchmark::DoNotOptimize(lookUp(id));
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(ids));
}

void FastDictionaryLookups(benchmark::State& state) {
    const auto ids = MakeIds(state);
    Tiko3::FastDictionaryM2<std::int64_t, std::int64_t> map;
    for (std::int64_t id : ids) map.Add(id, id);
    // Every id looked up was added before, so this measures hits alone and the default is not
    // needed.
    LookUpAll(state, ids, [&](std::int64_t id) { return map.GetValueOrDefault(id); });
}
BENCHMARK(FastDictionaryLookups)->Arg(500)->Arg(5000);

void UnorderedMapLookups(benchmark::State& state) {
    const auto ids = MakeIds(state);
    std::unordered_map<std::int64_t, std::int64_t> map;
    for (std::int64_t id : ids) map.emplace(id, id);
    LookUpAll(state, ids, [&](std::int64_t id) { return map.at(id); });
}
BENCHMARK(UnorderedMapLookups)->Arg(500)->Arg(5000);

}  // namespace
}  // namespace dollhouse
