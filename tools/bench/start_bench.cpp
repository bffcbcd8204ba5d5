#include <benchmark/benchmark.h>
#include <chrono>

#include "app/command_line.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/driver.h"

namespace dollhouse {
namespace {

/// From the launch to the menu's first drawn frame; the target is 0.6 s. The fades run undrawn and cost next to
/// nothing.
void StartToMenu(benchmark::State& state) {
    for (auto _ : state) {
        const TempDir folder;
        LaunchOptions options = ShippedOptions();
        options.headless = true;
        options.dataDir = folder / "data";
        const auto start = std::chrono::steady_clock::now();
        Driver game(options);
        if (!game.WaitUntil([] { return static_cast<bool>(SceneManager::Find("MainMenu")); }))
            return state.SkipWithError("the menu was not reached");
        game.Render(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(StartToMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dollhouse
