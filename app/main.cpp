/*
 * Runs the game in a window: it parses the arguments, builds the application, checks the device
 * profile, opens the display, launches and then loops until the game quits. It returns the
 * parser's code if there is one, 3 when the data folder is refused, 1 for another standard
 * exception and 0 after a normal end.
 */
#include <fmt/core.h>

#include "app/command_line.h"
#include "app/second_copy.h"
#include "app/window_loop.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/render/display.h"
#include "engine/storage/data_lock.h"
#include "game/register.h"

int main(int argc, char** argv) {
    using namespace dollhouse;

    CommandLine commandLine = ParseCommandLine(argc, argv, false);
    if (commandLine.exitCode) return *commandLine.exitCode;
    // Set before the application is built, since that is when the options are handed over.
    commandLine.options.logListener = [](const LogLine& line) {
        fmt::print(stderr, "{}: {}\n", Log::LevelName(line.level), line.text);
        if (!line.stackTrace.empty()) fmt::print(stderr, "    {}\n", ReplaceAll(line.stackTrace, "\n", "\n    "));
    };

    try {
        Application application(commandLine.options, RegisterGame);
        Device::CheckProfile();
        Display::Open();
        application.Launch();
        RunWindowLoop(application);
    } catch (const DataLock::Refused& refused) {
        fmt::print(stderr, "{}: {}\n", Log::LevelName(LogLevel::Error), refused.what());
        if (!commandLine.options.headless) ShowSecondCopy(commandLine.options.assetDirs, refused.Folder());
        return 3;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dollhouse: {}\n", error.what());
        return 1;
    }
}
