#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <thread>

#include "app/window_loop.h"
#include "engine/device/device.h"
#include "game/register.h"
#include "tools/bench/fresh_game.h"

namespace dollhouse {
namespace {

using namespace std::chrono_literals;

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

/// The share of a core that the whole process takes while the window is minimised on a floor, all its threads
/// counted; the target is 0.5 %. The game runs in its own window loop, and is told of the minimising as by the system.
void Minimised(benchmark::State& state) {
    for (auto _ : state) {
        const TempDir folder;
        Application application(FreshGame(folder, "FirstFloor"), RegisterGame);
        Device::CheckProfile();
        application.Launch();

        double share = 0;
        std::jthread watch([&] {
            std::this_thread::sleep_for(3s);  // the floor starts and plays a while
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            std::this_thread::sleep_for(1s);  // the last frame and the save are over
            const auto start = std::chrono::steady_clock::now();
            const double used = ProcessSeconds();
            std::this_thread::sleep_for(10s);
            share = (ProcessSeconds() - used) /
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        RunWindowLoop(application);
        watch.join();
        state.counters["core_percent"] = 100 * share;
    }
}
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace dollhouse
