#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace dollhouse {

/// The whole game without a window, played by a program. Time advances a sixtieth of a second a frame, and nothing is
/// drawn unless a picture is asked for. Positions are pixels from the top left. What cannot be done throws.
class Driver {
public:
    static constexpr double FrameTime = 1.0 / 60;

    struct FrameTimes {
        double medianMs = 0;
        double worstMs = 0;
    };

    explicit Driver(LaunchOptions options);
    /// Closes as the window does: a pause, then the quit.
    ~Driver();

    void Step(Drawing drawing = Drawing::Skip);
    /// One frame of another length, such as the window measures after a frame that took long.
    void Step(double seconds, Drawing drawing = Drawing::Skip);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// One pointer event and one frame each.
    void Down(Vec2 at, int finger = 0) { Push(PointerPhase::Down, at, finger); }
    void Move(Vec2 to, int finger = 0) { Push(PointerPhase::Move, to, finger); }
    void Up(int finger = 0);
    /// Moves a finger that is down, evenly over `seconds`.
    void Slide(Vec2 to, double seconds, int finger = 0);
    void Tap(Vec2 at);
    /// Rests a moment before letting go, so it is never a fling.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.5);
    void Press(Key key);
    void Type(std::string text);

    /// While the application is paused the frames pass without it.
    void Pause();
    void Resume();

    /// Leaves as the current scene's own exit would, and runs frames until the new one has started.
    void Go(std::string_view scene);
    /// Puts the camera on world x, within its bounds, and lets it settle.
    void Look(float x);

    /// Writes a PNG, or a JPEG if the name ends in ".jpg".
    void Shot(const std::string& file);
    FrameTimes Render(int frames);
    /// The lines logged since the last call.
    std::vector<LogLine> TakeLog();

    /// Between the driver's positions and the engine's, which run from the bottom left; it is its own inverse.
    static Vec2 Flip(Vec2 position);
    static Vec2 WorldToScreen(Vec2 world);

private:
    void Push(PointerPhase phase, Vec2 at, int finger);
    static Vec2 FingerPosition(int finger);

    std::vector<LogLine> _log;
    std::unique_ptr<Application> _application;
    double _pausedFor = 0;
};

}  // namespace dollhouse
