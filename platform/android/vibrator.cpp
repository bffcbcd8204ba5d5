/*
 * Turns a vibration pattern into timed pulses and passes each one to SDL's rumble once its start
 * has come. A new pattern replaces whatever is still queued. Without a haptic device the pulses
 * are queued and dropped on time all the same, but nothing rumbles.
 */
#include "platform/android/vibrator.h"

#include <SDL.h>
#include <algorithm>
#include <deque>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

constexpr float Strength = 0.6f;
constexpr std::int64_t LongestPulse = 60'000;

class Vibrator {
public:
    Vibrator() {
        _started = !Application::Options().headless && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        if (_started && SDL_NumHaptics() > 0) _device = SDL_HapticOpen(0);
        if (_device) SDL_HapticRumbleInit(_device);
    }
    // The device has to be closed before its subsystem quits, and each is released only if the
    // constructor obtained it.
    ~Vibrator() {
        if (_device) SDL_HapticClose(_device);
        if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    /// Milliseconds of rest and of rumble in turn.
    void Play(const JavaLongs& pattern) {
        Stop();
        double time = Time::RealNow();
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            // Clamping comes before the cast, because a negative length would otherwise wrap to a
            // huge unsigned one.
            const auto length = static_cast<Uint32>(std::clamp<std::int64_t>(pattern[i], 0, LongestPulse));
            // Odd entries are rumble: {0, 200, 100, 300} gives a pulse of 200 ms at once and one
            // of 300 ms after 0.3 seconds.
            if (i % 2 == 1) _pulses.push_back({time, length});
            time += length / 1000.0;
        }
        // A pattern that begins with a rest of 0 starts here and does not wait for the next frame.
        Update();
    }

    void Stop() {
        _pulses.clear();
        if (_device) SDL_HapticRumbleStop(_device);
    }

    void Update() {
        for (; !_pulses.empty() && _pulses.front().start <= Time::RealNow(); _pulses.pop_front()) {
            if (_device) SDL_HapticRumblePlay(_device, Strength, _pulses.front().milliseconds);
        }
    }

private:
    struct Pulse {
        double start;
        Uint32 milliseconds;
    };

    bool _started = false;
    SDL_Haptic* _device = nullptr;
    std::deque<Pulse> _pulses;
};

constinit RunLocal<Vibrator> vibrator;

}  // namespace

void InstallVibrator() {
    AndroidBridge::Install("com.varuzazuzo.nativevibration.Vibration", [](JavaObject& type) {
        type.Method("Vibrate",
                    [](std::int64_t milliseconds) {
                        // The leading rest of 0 puts the duration at index 1, where Play expects a
                        // rumble.
                        vibrator->Play({0, milliseconds});
                    })
            .Method("VibratePattern", [](const JavaLongs& pattern) { vibrator->Play(pattern); })
            .Method("Stop", [] { vibrator->Stop(); });
    });
}

void UpdateVibrator() {
    // The check keeps this step from creating the vibrator, and so opening the haptic device, in a
    // run that has not used it.
    if (vibrator.Exists()) vibrator->Update();
}

}  // namespace dollhouse
