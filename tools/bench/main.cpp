// Runs the benchmarks, and then prints each figure that has a target beside that target.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>
#include <string>

namespace {

/// A figure is "Benchmark" for its time in milliseconds, or "Benchmark:counter". With `over`, it is their ratio.
struct Target {
    // The label of the row, padded to 48 columns when printed.
    const char* what;
    double limit;
    const char* figure;
    // Left null for a plain figure, which is then divided by 1. When set, the row measures figure
    // / over and `limit` is a ratio: 22 ms for 20,000 sprites over 2 ms for 2,000 gives 11, within
    // 12.
    const char* over = nullptr;
};

// The keys must match the names Recorder builds, so renaming a benchmark, its argument or its
// counter means changing its row as well.
constexpr Target Targets[] = {
    {"2,000 sprites over bare SDL", 1.5, "MovingSpritesAgainstBareSdl:ratio"},
    {"allocations in a still frame", 0, "StillRoom:allocations"},
    {"allocations in a still frame of a floor", 0, "StillFloor:allocations"},
    {"ten times the objects", 12, "SpritesOutOfSight/20000", "SpritesOutOfSight/2000"},
    {"ten times the colliders", 12, "MovingColliders/2000", "MovingColliders/200"},
    {"ten times the tweens", 12, "RunningTweens/2000", "RunningTweens/200"},
    {"id lookups over std::unordered_map", 1, "FastDictionaryLookups/5000", "UnorderedMapLookups/5000"},
    {"a bundle's kept name over one made anew", 0.1, "KeptBundleName", "MadeBundleName"},
    {"logic of a frame while dragging, ms", 1, "DraggingFrame"},
    {"a drop among ten times the items", 12, "ResolveDrop/5000", "ResolveDrop/500"},
    {"encoding a floor, ms", 2, "EncodeFloor"},
    {"saving a floor beyond its flushes, ms", 10, "SaveFloor"},
    {"saving ten times the items", 12, "SaveItems/5000", "SaveItems/500"},
    {"loading ten times the items", 12, "LoadItems/5000:median_ms", "LoadItems/500:median_ms"},
    {"night over day, in the living room", 1.5, "FloorByNightAgainstDay/0:ratio"},
    {"logic of a frame on the slowest floor, ms", 1, "Tour:logic_ms"},
    {"whole frame on the slowest floor, ms", 16, "Tour:frame_ms"},
    {"from launch to the menu, ms", 600, "StartToMenu"},
    {"slowest change of floor, ms", 500, "Tour:change_ms"},
    {"peak of a tour of all floors, MiB", 300, "Tour:peak_mib"},
    {"growth in a second tour, %", 5, "Tour:growth_percent"},
    {"added to a frame by recording, ms", 4, "Recording:added_ms"},
    {"growth over a three-minute recording, MiB", 5, "LongRecording:growth_mib"},
    {"minimised on a floor, % of a core", 0.5, "Minimised:core_percent"},
};

// Prints runs as the console reporter does and keeps their figures, so that they can be set
// against Targets once all the benchmarks have run.
class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for them all; it is reported after them.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // Built from two parts of the run's name, because the full name also carries settings
            // such as "/real_time" or "/iterations:3", which the keys in Targets leave out.
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            // The accumulated time is in seconds over all iterations, whatever unit the benchmark
            // displays: 0.8 s over 50 iterations is kept as 16 ms.
            _figures[name] = 1000 * run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [counter, value] : run.counters) _figures[name + ":" + counter] = value;
        }
    }

    void PrintTargets() const {
        fmt::print("\n{:<48}{:>10}{:>10}\n", "", "measured", "at most");
        for (const Target& target : Targets) {
            // A filter on the command line can leave figures out. A row is printed only if both
            // sides of it were measured.
            if (!_figures.contains(target.figure) || (target.over && !_figures.contains(target.over))) continue;
            const double measured = _figures.at(target.figure) / (target.over ? _figures.at(target.over) : 1);
            // Meeting the limit exactly is enough, so a limit of 0 asks for exactly 0. The
            // comparison uses the unrounded value: 1.504 against 1.5 prints as 1.50 and is still
            // missed.
            fmt::print("{:<48}{:>10.2f}{:>10}{}\n", target.what, measured, target.limit,
                       measured > target.limit ? "  MISSED" : "");
        }
    }

private:
    // A later figure of the same name replaces the earlier one.
    std::map<std::string, double> _figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken the flags it knows out of argv, so whatever is left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    recorder.PrintTargets();
}
