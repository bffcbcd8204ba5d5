#pragma once

#include <optional>

#include "engine/scene/application.h"

namespace dollhouse {

/// The shipped game's options, before the command line has its say.
LaunchOptions ShippedOptions();

struct CommandLine {
    LaunchOptions options;
    /// Set when the program should end at once: help was printed, or an option was bad.
    std::optional<int> exitCode;
};

/// A headless program also takes the options that make a run repeatable.
CommandLine ParseCommandLine(int argc, const char* const* argv, bool headless);

}  // namespace dollhouse
