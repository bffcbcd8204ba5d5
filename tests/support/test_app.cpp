/*
 * Drives an Application by hand, one fixed frame at a time, so that a test decides when time
 * passes. The constructors fill `options`, which Launch passes on anew each time, so changes made
 * in between count from the next launch. Input and assets are put in place first, and a step or a
 * scene load then follows.
 */
#include "tests/support/test_app.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "tests/support/project_dirs.h"

namespace dollhouse {

TestApp::TestApp(Setup setup) : TestApp(std::move(setup), Later()) {
    Launch();
}

TestApp::TestApp(Setup setup, Later) : _setup(std::move(setup)) {
    using namespace std::chrono;
    options.assetDirs = {folder / "assets", SourceDir() + "/tests/fixtures", SourceDir() + "/assets",
                         BuildDir() + "/assets"};
    options.dataDir = folder / "data";
    options.headless = true;
    options.seed = 1;
    options.clock = sys_days(2026y / June / 1) + 12h;
    options.logListener = [this](const LogLine& line) { log.push_back(line); };
}

void TestApp::Launch() {
    // The old run must be gone before the new one is built; the assignment alone would build first
    // and destroy after.
    Quit();
    _application = std::make_unique<Application>(options, _setup);
    _application->Launch();
}

void TestApp::Step(int frames, Drawing drawing) {
    for (int i = 0; i < frames; ++i) _application->Step(FrameTime, drawing);
}

void TestApp::Run(float seconds) {
    // Rounding keeps whole frames: 0.7f is slightly below 0.7 and gives about 41.9999993 frames,
    // which must count as 42.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before the first frame and again after the last, so one that holds
    // already costs no frame.
    for (double waited = 0; !condition(); waited += FrameTime) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

bool TestApp::Tap(std::string_view control) {
    for (const UiControl& found : EventSystem::Controls()) {
        if (found.name != control) continue;
        // Both phases are queued before the single step, so press and release fall into the same
        // frame.
        Input::PushPointer({PointerPhase::Down, 0, found.screen});
        Input::PushPointer({PointerPhase::Up, 0, found.screen});
        Step();
        return true;
    }
    return false;
}

void TestApp::WriteAsset(std::string_view path, std::string_view content) const {
    folder.Write("assets/" + std::string(path), content);
}

void TestApp::WriteDevice(std::string_view json) {
    options.deviceFile = folder.Write("device.json", json);
}

Ref<Scene> TestApp::LoadScene(std::string_view objectsJson) {
    WriteAsset("scenes/Test.json", "{\"objects\": " + std::string(objectsJson) + "}");
    return SceneManager::LoadNow("Test");
}

bool TestApp::Logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<std::string> TestApp::Problems() const {
    std::vector<std::string> problems;
    for (const LogLine& line : log) {
        if (line.level >= LogLevel::Error) problems.push_back(line.text);
    }
    return problems;
}

}  // namespace dollhouse
