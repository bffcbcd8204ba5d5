#include "app/second_copy.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/input/window_events.h"
#include "engine/render/display.h"
#include "framework/core/ui/service_message.h"
#include "game/register.h"

namespace dollhouse {

void ShowSecondCopy(LaunchOptions options) {
    using Stopwatch = std::chrono::steady_clock;
    constexpr auto Shown = std::chrono::seconds(6);
    constexpr double FrameTime = 1.0 / 60;

    // Whatever the window itself may keep goes to a folder of its own, which goes with it.
    std::string scratch = (std::filesystem::temp_directory_path() / "dollhouse-second-XXXXXX").string();
    if (!mkdtemp(scratch.data())) return;
    options.dataDir = scratch;
    options.firstScene.clear();
    options.logListener = {};
    try {
        Application application(options, RegisterGame);
        Display::Open();
        ServiceMessage::Show("Dollhouse is already open. Close the other one first.", 0);
        for (const auto until = Stopwatch::now() + Shown; Stopwatch::now() < until;) {
            PumpWindowEvents();
            if (Application::IsQuitRequested()) break;
            application.Step(FrameTime, Drawing::Draw);
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameTime));
        }
    } catch (const std::exception&) {
        // The line has been printed; the window is only a courtesy.
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

}  // namespace dollhouse
