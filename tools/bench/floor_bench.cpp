#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/command_line.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/core/screen.h"
#include "engine/device/date_time.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "game/capture/recorders.h"
#include "game/daynight/day_night_controller.h"
#include "tests/support/temp_dir.h"
#include "tools/bench/allocations.h"
#include "tools/driver/driver.h"
#include "tools/driver/state.h"
#include "world/props/collision_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/saves/item_serializers.h"
#include "world/saves/scene_initializer.h"

namespace dollhouse {
namespace {

using Stopwatch = std::chrono::steady_clock;

double SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// The shipped game, on the first floor as furnished.
struct Floor {
    Floor() : game(Options(folder)) {
        Start();
        game.Wait(6);
    }

    static LaunchOptions Options(const TempDir& folder) {
        LaunchOptions options = ShippedOptions();
        options.dataDir = folder / "data";
        options.firstScene = "FirstFloor";
        options.seed = 1;
        options.clock = DateTime{2026, 6, 1, 10}.Moment();
        return options;
    }

    void Start() {
        initializer = FindComponent<QvSceneInitializer>();
        game.WaitUntil([&] { return initializer->HasStarted(); });
    }

    void Load(const std::string& scene) {
        SceneManager::LoadNow(scene);
        Start();
    }

    /// Spreads plates, which are containers too, evenly over the ground.
    void Fill(int count) {
        const auto registry = QvScenePropsController::Instance();
        const std::int64_t plate = Templates::Load<QvPropsData>("items/dishes/blue_plate")->PropsTypeID();
        const auto ground = registry->GetContainer(10000);
        for (int i = 0; i < count; ++i) {
            const auto item = registry->CreateOrGetInstance(plate);
            item->GetTransform()->SetPosition({52.0f * static_cast<float>(i) / static_cast<float>(count) - 26, -4, 0});
            ground->ContainObject(item);
        }
        game.Wait(2);
    }

    /// Times a save, leaving out what the disk takes to flush.
    void TimeSaves(benchmark::State& state) {
        // The flush is taken here, timed, so that the save's own finds nothing left to write. In a change of several
        // files no other step follows a flush at once: each file is flushed as it is written, and all are renamed
        // at the end.
        double flushing = 0;
        Files::InterceptWrites([&](Files::WriteStep step, const std::string& path) {
            if (step != Files::WriteStep::Flush) return true;
            const auto start = Stopwatch::now();
            if (const int file = open(Files::Aside(path).c_str(), O_WRONLY | O_CLOEXEC); file >= 0) {
                fsync(file);
                close(file);
            }
            flushing += SecondsSince(start);
            return true;
        });
        for (auto _ : state) {
            const auto start = Stopwatch::now();
            initializer->SaveSceneData();
            state.SetIterationTime(SecondsSince(start) - std::exchange(flushing, 0));
        }
        Files::InterceptWrites({});
    }

    TempDir folder;
    Driver game;
    Ref<QvSceneInitializer> initializer;
};

void DraggingFrame(benchmark::State& state) {
    Floor floor;
    const auto items = GameState::Read().items;
    floor.game.Down(
        std::ranges::find_if(items, [](const auto& item) { return item.screen.has_value(); })->screen.value());
    float angle = 0;
    for (auto _ : state) {
        angle += 0.02f;
        floor.game.Move(Screen::Size() * (0.5f + 0.35f * Vec2(std::cos(angle), std::sin(angle))));
    }
}
BENCHMARK(DraggingFrame)->Unit(benchmark::kMillisecond);

/// Blinks start and end, but need no memory.
void StillFloor(benchmark::State& state) {
    Floor floor;
    floor.game.Wait(30);
    floor.game.Render(200);  // The pictures just out of sight are prepared, a few in each frame.
    std::vector<std::size_t> counts;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        floor.game.Step(Drawing::Draw);
        counts.push_back(AllocationCount() - before);
    }
    std::ranges::sort(counts);
    state.counters["allocations"] = static_cast<double>(counts[counts.size() / 2]);
}
BENCHMARK(StillFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

void ResolveDrop(benchmark::State& state) {
    Floor floor;
    floor.Fill(static_cast<int>(state.range(0)));
    const auto pear = QvScenePropsController::Instance()->CreateOrGetInstance(
        Templates::Load<QvPropsData>("items/fruit/pear")->PropsTypeID());
    for (auto _ : state) {
        pear->Grab(pear, &UncheckedArgs);
        pear->GetTransform()->SetPosition({0, -3.3f, -8});
        pear->propsCollisionController->Release(pear, nullptr);
    }
}
BENCHMARK(ResolveDrop)->Arg(500)->Arg(5000)->Iterations(2000)->Unit(benchmark::kMillisecond);

void EncodeFloor(benchmark::State& state) {
    Floor floor;
    const auto serializer = FindComponent<QvScenePropsSerializer_v002>();
    for (auto _ : state) benchmark::DoNotOptimize(serializer->Collect().Encode());
}
BENCHMARK(EncodeFloor)->Unit(benchmark::kMillisecond);

void SaveFloor(benchmark::State& state) {
    Floor().TimeSaves(state);
}
BENCHMARK(SaveFloor)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void SaveItems(benchmark::State& state) {
    Floor floor;
    floor.Fill(static_cast<int>(state.range(0)));
    floor.TimeSaves(state);
}
BENCHMARK(SaveItems)->Arg(500)->Arg(5000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// Each of the first few loads takes longer than the one before, as the items come to lie in the gaps that the floors
/// before them left on the heap, until the gaps stay as they are. Those loads come first, untimed, so that the figure
/// is that of a child who goes from floor to floor. Of the timed ones the median is the figure: a load that the
/// machine happened to slow down moves it no more than one it happened to speed up.
void LoadItems(benchmark::State& state) {
    Floor floor;
    floor.Fill(static_cast<int>(state.range(0)));
    for (int settling = 0; settling < 5; ++settling) floor.Load("FirstFloor");
    std::vector<double> loads;
    for (auto _ : state) {
        SceneManager::LoadNow("FirstFloor");
        const auto start = Stopwatch::now();
        floor.Start();
        loads.push_back(SecondsSince(start));
        state.SetIterationTime(loads.back());
    }
    std::ranges::sort(loads);
    state.counters["median_ms"] = 1000 * loads[loads.size() / 2];
}
BENCHMARK(LoadItems)->Arg(500)->Arg(5000)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

/// With every lamp on, as they are at first.
void FloorByNightAgainstDay(benchmark::State& state) {
    Floor floor;
    floor.game.Look(static_cast<float>(state.range(0)));
    const auto drawAndTurnTheSky = [&] {
        const double milliseconds = floor.game.Render(15).medianMs;
        DayNightController::Instance()->SwitchayState();
        floor.game.Wait(5);
        return milliseconds;
    };
    double day = 0;
    double night = 0;
    for (auto _ : state) {
        day += drawAndTurnTheSky();
        night += drawAndTurnTheSky();
    }
    state.counters["night_ms"] = benchmark::Counter(night, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = night / day;
}
BENCHMARK(FloorByNightAgainstDay)->Arg(-18)->Arg(0)->Arg(18)->Iterations(6)->Unit(benchmark::kSecond);

/// A figure of the process's status: "VmRSS:" is the memory held now, "VmHWM:" its peak.
double Mebibytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == figure && status >> kibibytes) return kibibytes / 1024;
    }
    return 0;
}

/// Visits every floor twice and looks at all of each. A change of floor is timed up to its first drawn frame.
void Tour(benchmark::State& state) {
    // Forgets the peak of the benchmarks before this one.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
    Floor floor;
    const auto worst = [&](const char* counter, double value) {
        state.counters[counter] = std::max(state.counters[counter].value, value);
    };
    std::vector<double> peaks;
    for (auto _ : state) {
        for (const std::string& scene : Resources::List("furnishing", ".json")) {
            if (!SceneManager::Exists(scene)) continue;
            auto start = Stopwatch::now();
            floor.Load(scene);
            floor.game.Render(1);
            if (!peaks.empty()) worst("change_ms", 1000 * SecondsSince(start));
            for (const float x : {-18.0f, 0.0f, 18.0f}) {
                floor.game.Look(x);
                worst("frame_ms", floor.game.Render(25).medianMs);
            }
            start = Stopwatch::now();
            floor.game.Wait(2);
            worst("logic_ms", 1000 * SecondsSince(start) * Driver::FrameTime / 2);
        }
        peaks.push_back(Mebibytes("VmHWM:"));
    }
    state.counters["peak_mib"] = peaks.front();
    state.counters["growth_percent"] = 100 * (peaks.back() / peaks.front() - 1);
}
BENCHMARK(Tour)->Iterations(2)->Unit(benchmark::kSecond);

/// The mean of pairs of drawn frames, as every other one is recorded. They are paced as in the window, which gives the
/// encoder its time.
double PacedFrameMs(Driver& game) {
    std::vector<double> pairs;
    for (int i = 0; i < 30; ++i) {
        const auto start = Stopwatch::now();
        pairs.push_back(game.Render(1).medianMs + game.Render(1).medianMs);
        std::this_thread::sleep_until(start + std::chrono::duration<double>(2 * Driver::FrameTime));
    }
    std::ranges::sort(pairs);
    return pairs[pairs.size() / 2] / 2;
}

void Recording(benchmark::State& state) {
    Floor floor;
    const auto recorder = FindComponent<VideoRecorder_Mp4>();
    VideoRecorder_Mp4::AskPermission();
    double added = 0;
    for (auto _ : state) {
        recorder->StartRecording();
        added += PacedFrameMs(floor.game);
        recorder->StopRecording();
        added -= PacedFrameMs(floor.game);
    }
    state.counters["added_ms"] = benchmark::Counter(added, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Recording)->Iterations(4)->Unit(benchmark::kSecond);

void LongRecording(benchmark::State& state) {
    Floor floor;
    VideoRecorder_Mp4::AskPermission();
    FindComponent<VideoRecorder_Mp4>()->StartRecording();
    const auto heldOnceTheQueueIsEmpty = [] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        malloc_trim(0);
        return Mebibytes("VmRSS:");
    };
    floor.game.Wait(15);
    const double warm = heldOnceTheQueueIsEmpty();
    for (auto _ : state) floor.game.Wait(165);
    state.counters["growth_mib"] = heldOnceTheQueueIsEmpty() - warm;
}
BENCHMARK(LongRecording)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dollhouse
