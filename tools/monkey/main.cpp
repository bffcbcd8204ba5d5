// A small child's hands on the whole game: see docs/monkey.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/command_line.h"
#include "engine/device/date_time.h"
#include "engine/storage/data_lock.h"
#include "tools/monkey/kills.h"
#include "tools/monkey/monkey.h"

// Reads the command line, makes a fresh temporary data folder and runs one of two modes on it: a
// single Monkey that plays the given number of gestures, or RunKills when --kills is above zero.
// It answers 0 without faults, 1 with faults, and 2 if the folder cannot be made or its lock is
// refused.
int main(int argc, char** argv) {
    using namespace dollhouse;

    std::uint64_t seed = 1;
    int gestures = 10'000;
    int kills = 0;
    std::string shot;
    std::vector<std::string> assets;
    LaunchOptions options = ShippedOptions();
    // A fixed start time, so that a seed does not depend on the day it is played. RunKills adds to
    // this value and needs it set.
    options.clock = DateTime{2026, 6, 1, 10}.Moment();

    CLI::App parser("Plays Dollhouse at random, and fails on anything that a child should never meet");
    parser.add_option("--seed", seed, "The same seed plays the same game");
    parser.add_option("--gestures", gestures, "How many taps, drags and flings to make");
    parser.add_option("--kills", kills, "Instead, kills the game this many times and checks each next start");
    std::vector<int> widths;
    parser
        .add_option("--width", widths,
                    "Of the screen, which is 720 pixels high; several take turns, a few hundred gestures each")
        ->check(CLI::Range(720, 2000));
    parser.add_option("--device", options.deviceFile, "A JSON file that overrides the device profile")
        ->check(CLI::ExistingFile);
    parser.add_option("--assets", assets, "A folder searched for assets before the shipped ones")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--shot", shot, "A PNG file for the last screen");
    CLI11_PARSE(parser, argc, argv);
    // Put in front in the order given, so the first folder named stays ahead of the others.
    options.assetDirs.insert(options.assetDirs.begin(), assets.begin(), assets.end());

    options.dataDir = std::filesystem::temp_directory_path() / "dollhouse-monkey-XXXXXX";
    // mkdtemp overwrites the six X's in the string itself.
    if (!mkdtemp(options.dataDir.data())) {
        std::perror("dollhouse-monkey: no data folder");
        return 2;
    }

    int faults = 0;
    try {
        if (kills > 0) {
            // Gestures, widths and the shot play no part in this mode.
            faults = RunKills(options, seed, kills);
        } else {
            Monkey monkey(options, seed, widths);
            monkey.Play(gestures);
            if (!shot.empty()) monkey.Shot(shot);
            fmt::print("{}\n", monkey.Summary());
            faults = monkey.Faults();
        }
    } catch (const DataLock::Refused& refused) {
        fmt::print(stderr, "dollhouse-monkey: {}\n", refused.what());
        return 2;
    }
    if (faults > 0) {
        fmt::print("The saves are kept in {}\n", options.dataDir);
        return 1;
    }
    // The monkey and its game have gone with the try block, so the folder is no longer in use.
    std::filesystem::remove_all(options.dataDir);
}
