/*
 * Turns the program's arguments into launch options. Parsing starts from the shipped options, lets
 * what is given overwrite them, and puts extra asset folders in only after everything has parsed.
 * The two readers of formatted text report bad input by throwing, which ends, like any other parse
 * error, as an exit code beside the options.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/asset_dirs.h"
#include "engine/device/date_time.h"

namespace dollhouse {
namespace {

constexpr int LargestSide = 8192;

void ReadSize(const std::string& text, LaunchOptions& options) {
    char rest = 0;
    // The last conversion matches only if something follows the height, so "1280x720" counts 2 and
    // passes, while "1280x720p" counts 3 and "1280" counts 1, and both are refused.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
    if (!read || std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > LargestSide) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    }
}

void ReadClock(const std::string& text, LaunchOptions& options) {
    const auto time = DateTime::Parse(text);
    if (!time) throw CLI::ValidationError("--clock", "expected a local time, such as 2026-06-01T10:00:00");
    options.clock = time->Moment();
}

}  // namespace

LaunchOptions ShippedOptions() {
    return {.assetDirs = ShippedAssetDirs(), .firstScene = "InitScene"};
}

CommandLine ParseCommandLine(int argc, const char* const* argv, bool headless) {
    LaunchOptions options = ShippedOptions();
    options.headless = headless;
    std::vector<std::string> extraAssets;

    CLI::App parser(headless ? "Dollhouse without a window, played through standard input" : "Dollhouse");
    parser.add_option("--data-dir", options.dataDir, "Where saves, preferences and photos are kept");
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); }, "WxH in pixels");
    parser.add_option("--device", options.deviceFile, "A JSON file that overrides the device profile")
        ->check(CLI::ExistingFile);
    parser.add_option("--assets", extraAssets, "A folder searched for assets before the shipped ones")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--scene", options.firstScene, "The scene to start in");
    // With a window these two options are not defined, so giving one is a parse error.
    if (headless) {
        options.clock = std::chrono::system_clock::now();
        parser.add_option("--seed", options.seed, "The seed of the random numbers");
        parser.add_option_function<std::string>(
            "--clock", [&](const std::string& text) { ReadClock(text, options); }, "The local time at launch");
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception that is also a ParseError, so this handler
        // has to stand before the general one.
        return {options, parser.exit(request)};
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "dollhouse: %s\n", error.what());
        return {options, 2};
    }
    // The extra folders keep their order: with a and b given, the search goes a, b, then the
    // shipped ones.
    options.assetDirs.insert(options.assetDirs.begin(), extraAssets.begin(), extraAssets.end());
    return {options, std::nullopt};
}

}  // namespace dollhouse
