#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace dollhouse {

class Registry;

struct LaunchOptions {
    /// Searched in order for every asset.
    std::vector<std::string> assetDirs;
    /// Where everything is stored; empty means the user's own data folder.
    std::string dataDir;
    /// A JSON file that overrides members of the device profile.
    std::string deviceFile;
    /// The scene that Launch loads; empty means none.
    std::string firstScene;
    int width = 1280;
    int height = 720;
    /// No window, sound card or browser is used.
    bool headless = false;
    std::optional<std::uint64_t> seed;
    /// The wall clock at launch; when set, it advances with the frames.
    std::optional<Clock::TimePoint> clock;
    /// Told of every log line of the run.
    Handler<LogLine> logListener;
};

enum class Drawing { Skip, Draw };

/// One run of the program. Only one exists at a time, and no state outlives it.
class Application {
public:
    /// `registerLayers` fills the run's registry.
    Application(LaunchOptions options, const std::function<void(Registry&)>& registerLayers);
    /// Sends the quit notices and destroys every object and all per-run state.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Loads the first scene between the two run-on-load groups. Throws when that scene cannot be read.
    void Launch();
    /// Runs one frame, `seconds` of real time after the last.
    void Step(double seconds, Drawing drawing);

    static const LaunchOptions& Options();
    /// Runs the drawing phases alone, without presenting, so that the screen can be read back.
    static void Draw();

    /// The application goes to the background or comes back; no frames should be run in between.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void SetFocused(bool focused);
    static bool IsFocused();
    /// Asks whoever runs the frames to end the application after this one.
    static void Quit();
    static bool IsQuitRequested();
    /// True from the quit notices on.
    static bool IsQuitting();

    /// The most frames a second that the game asks for; 0 or less leaves it to the window.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Raised before the components are told.
    static Event<bool>& OnPause();
    static Event<bool>& OnFocus();
    static Event<>& OnQuit();
};

}  // namespace dollhouse
