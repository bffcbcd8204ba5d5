/*
 * Forks a child per round that plays until a SIGKILL of its own making, then has the parent check
 * how it died and decode the files it left. The children share one data folder, so each starts
 * from what the kill before it left behind. The parent runs no game itself.
 */
#include "tools/monkey/kills.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/files.h"
#include "tools/monkey/monkey.h"
#include "world/saves/records.h"

namespace dollhouse {
namespace {

enum class Moment { WhileStarting, WhilePlaying, WhileWriting };

// The delay is drawn before the thread starts, so the dice stay with the caller.
void DieWithin(Dice& dice, int milliseconds) {
    std::thread([delay = std::chrono::microseconds(dice.Below(1000 * milliseconds))] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
}

/// Returns only on a fault.
void PlayUntilKilled(const LaunchOptions& options, std::uint64_t seed, Moment moment) {
    // The complement keeps these rolls apart from the monkey's, whose dice take the seed itself.
    Dice dice(~seed);
    if (moment == Moment::WhileStarting) DieWithin(dice, 300);
    Monkey monkey(options, seed);
    monkey.VisitFloor();
    if (moment == Moment::WhilePlaying && monkey.Faults() == 0) DieWithin(dice, 200);
    // Counts down across pauses: with 5, the sixth write step that the interceptor sees is the one
    // that kills.
    for (int steps = dice.Below(60); monkey.Faults() == 0; monkey.Pause()) {
        monkey.Play(10);
        if (moment != Moment::WhileWriting || monkey.Faults() > 0) continue;
        Files::InterceptWrites([&steps](Files::WriteStep, const std::string&) {
            if (steps-- == 0) kill(getpid(), SIGKILL);
            return true;
        });
    }
}

bool IsSound(const std::filesystem::path& file) {
    const std::string kind = file.extension();
    const std::string bytes = Files::Read(file).value_or("");
    try {
        if (kind == ".qv0") ItemsFile::Decode(bytes);
        if (kind == ".qv1") CharactersFile::Decode(bytes);
        if (kind == ".qv3") FixturesFile::Decode(bytes);
    } catch (const std::out_of_range&) {
        return false;
    }
    // An unreadable or empty .json fails here, as empty text is not JSON.
    return kind == ".json" ? nlohmann::json::accept(bytes) : !kind.starts_with(".bad");
}

}  // namespace

int RunKills(LaunchOptions options, std::uint64_t seed, int kills) {
    constexpr Moment Moments[] = {Moment::WhileWriting, Moment::WhilePlaying, Moment::WhileWriting,
                                  Moment::WhileStarting, Moment::WhilePlaying};
    int failures = 0;
    for (int round = 0; round < kills; ++round) {
        *options.clock += std::chrono::hours(2);
        const pid_t child = fork();
        if (child == 0) {
            PlayUntilKilled(options, seed * 1'000'000 + round, Moments[round % std::size(Moments)]);
            // _exit skips the exit handlers inherited from the parent, and the missing signal
            // marks the round as failed.
            _exit(1);
        }
        int status = 0;
        // A failed fork has to be ruled out first, since waitpid with -1 waits for any child. An
        // abort or an alarm also ends in a signal, but only SIGKILL passes.
        bool sound =
            child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!sound)
            fmt::print(stderr, "round {}: the game ended before it was killed, with status {}\n", round, status);
        for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataDir)) {
            if (IsSound(file)) continue;
            fmt::print(stderr, "round {}: {} is damaged\n", round, file.path().string());
            sound = false;
        }
        failures += !sound;
    }
    fmt::print("seed {}: {} kills, {} failed\n", seed, kills, failures);
    return failures;
}

}  // namespace dollhouse
