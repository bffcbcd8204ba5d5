#include <benchmark/benchmark.h>
#include <chrono>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "tools/bench/fresh_game.h"
#include "tools/driver/driver.h"

namespace dollhouse {
namespace {

/// From the launch to the menu's first drawn frame; the target is 0.6 s. The fades run undrawn and cost next to
/// nothing.
void StartToMenu(benchmark::State& state) {
    for (auto _ : state) {
        const TempDir folder;
        const auto start = std::chrono::steady_clock::now();
        Driver game(FreshGame(folder));
        if (!game.WaitUntil([] { return static_cast<bool>(SceneManager::Find("MainMenu")); }))
            return state.SkipWithError("the menu was not reached");
        game.Render(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(StartToMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dollhouse
