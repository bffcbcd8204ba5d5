#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/device/device.h"
#include "framework/core/multicast_event.h"

namespace dollhouse {

/// Vibrates an Android device unless the player has switched that off. After a failure it is off for the run.
class Vibration {
public:
    static constexpr std::string_view native_android_class_name = "com.varuzazuzo.nativevibration.Vibration";
    static constexpr std::string_view settings_enabled = "vibroEnabled";

    static bool IsAllowPlatform(Platform platform) { return platform == Platform::Android; }
    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings);
    static MulticastEvent<bool>& OnVibroEnabled();

    static void Vibrate(std::int64_t milliseconds);
    /// Milliseconds of rest and of vibration in turn.
    static void VibratePattern(std::vector<std::int64_t> pattern);
    static void Cancel();
};

}  // namespace dollhouse
