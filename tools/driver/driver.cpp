/*
 * Plays the game without a window by feeding it input and running frames of a fixed length.
 * Gestures are built from Push, which sends one pointer event and runs one frame, and every frame
 * ends up in the Step that checks for a pause. Time that passes while paused is only added up, and
 * Resume moves the clock on by it. Callers give positions from the top left, and they are flipped
 * on the way into the engine and back on the way out.
 */
#include "tools/driver/driver.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/storage/files.h"
#include "game/register.h"

namespace dollhouse {
namespace {

// Nine frames at a sixtieth of a second.
constexpr double RestBeforeRelease = 0.15;

int Frames(double seconds) {
    // Rounds to the nearest frame, so 0.1 s is 6 frames even if the division falls just short, and
    // 0.005 s is none.
    return static_cast<int>(std::lround(seconds / Driver::FrameTime));
}

}  // namespace

Driver::Driver(LaunchOptions options) {
    options.headless = true;
    // Set before the application is made, so lines from its start are kept. `_log` is declared
    // before `_application` and so outlives it, which leaves a place for lines logged while
    // closing.
    options.logListener = [this](const LogLine& line) { _log.push_back(line); };
    _application = std::make_unique<Application>(std::move(options), RegisterGame);
    Device::CheckProfile();
    _application->Launch();
}

Driver::~Driver() {
    Application::SetPaused(true);
}

void Driver::Step(Drawing drawing) {
    Step(FrameTime, drawing);
}

void Driver::Step(double seconds, Drawing drawing) {
    if (Application::IsPaused()) {
        _pausedFor += seconds;
    } else {
        _application->Step(seconds, drawing);
    }
}

void Driver::Wait(double seconds) {
    for (int frames = Frames(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last: one that already holds
    // costs no frame, and 10 s allows 600.
    for (int frames = Frames(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

Vec2 Driver::Flip(Vec2 position) {
    return {position.x, Screen::Size().y - position.y};
}
Vec2 Driver::WorldToScreen(Vec2 world) {
    return Flip(Camera::Main()->WorldToScreen(world));
}

void Driver::Push(PointerPhase phase, Vec2 at, int finger) {
    // While paused the event is dropped, though its frame still counts towards the time paused.
    if (!Application::IsPaused()) Input::PushPointer({phase, finger, Flip(at)});
    Step();
}

Vec2 Driver::FingerPosition(int finger) {
    const auto found = std::ranges::find(Input::Pointers(), finger, &Pointer::finger);
    // A finger that is not down is taken to be at the top left corner.
    return found == Input::Pointers().end() ? Vec2(0, 0) : Flip(found->position);
}

void Driver::Up(int finger) {
    Push(PointerPhase::Up, FingerPosition(finger), finger);
}

void Driver::Slide(Vec2 to, double seconds, int finger) {
    const Vec2 from = FingerPosition(finger);
    // At least one move, so that a slide of no length still arrives. Over 0.5 s there are 30, the
    // first a thirtieth of the way and the last at `to`.
    const int frames = std::max(Frames(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
}

void Driver::Tap(Vec2 at) {
    Down(at);
    // With the frames of Down and Up, a tap lasts three frames.
    Step();
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    Slide(to, seconds);
    Wait(RestBeforeRelease);
    Up();
}

void Driver::Press(Key key) {
    Input::PushKey(key);
    Step();
}

void Driver::Type(std::string text) {
    Input::PushText(std::move(text));
    Step();
}

void Driver::Pause() {
    Application::SetFocused(false);
    Application::SetPaused(true);
}

void Driver::Resume() {
    // The clock moves before the application resumes, so the pause has already passed when it
    // wakes: 90 frames become 1500 ms. The exchange resets the sum, so a second Resume adds
    // nothing.
    Clock::Simulate(Clock::Now() + std::chrono::milliseconds(std::llround(1000 * std::exchange(_pausedFor, 0))));
    Application::SetPaused(false);
    Application::SetFocused(true);
}

void Driver::Shot(const std::string& file) {
    const Bitmap screen = Display::Capture();
    if (!Files::Replace(std::filesystem::absolute(file),
                        file.ends_with(".jpg") ? screen.EncodeJpeg(85) : screen.EncodePng()))
        throw std::runtime_error("cannot write " + file);
}

Driver::FrameTimes Driver::Render(int frames) {
    if (frames < 1) throw std::invalid_argument("at least one frame is needed");
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Step(Drawing::Draw);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // For an even count this is the upper of the two middle times: 5, 6, 8 and 20 ms give a median
    // of 8 and a worst of 20.
    return {times[times.size() / 2], times.back()};
}

std::vector<LogLine> Driver::TakeLog() {
    return std::exchange(_log, {});
}

}  // namespace dollhouse
