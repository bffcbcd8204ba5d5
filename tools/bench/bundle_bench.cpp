#include <benchmark/benchmark.h>

#include "framework/register.h"
#include "framework/services/bundles/managed_bundle.h"
#include "tests/support/test_app.h"

// A bundle's name is asked for by every offer check and log line of a scene change. It is kept between calls and
// made again only when what it is made of changes; asking for the kept name should cost a small part of making it.
namespace dollhouse {
namespace {

/// A bundle of texts in each language, as the game has.
ManagedBundle Texts() {
    return ManagedBundle(PathInfo("main", ".locale"), true);
}

void KeptBundleName(benchmark::State& state) {
    const TestApp app(RegisterFramework);
    const ManagedBundle bundle = Texts();
    benchmark::DoNotOptimize(bundle.name());
    for (auto _ : state) benchmark::DoNotOptimize(bundle.name());
}
BENCHMARK(KeptBundleName);

/// Each call finds the bundle's location changed, so the name is made anew.
void MadeBundleName(benchmark::State& state) {
    const TestApp app(RegisterFramework);
    ManagedBundle bundle = Texts();
    const std::string postfixes[] = {".locale", ".texts"};
    std::size_t turn = 0;
    for (auto _ : state) {
        bundle.path.postfix = postfixes[++turn % 2];
        benchmark::DoNotOptimize(bundle.name());
    }
}
BENCHMARK(MadeBundleName);

}  // namespace
}  // namespace dollhouse
