/*
 * Passes vibration requests to a Java class, provided that the platform is Android and the setting
 * is on. The three requests share Call, which does the checking, finds the class on first use and
 * keeps it in the run's state. Cancel takes the same route, so it too reaches the class only while
 * vibration is enabled.
 */
#include "framework/services/native/vibration.h"

#include "engine/storage/prefs.h"
#include "framework/core/catched_exception.h"
#include "framework/core/next_frame_call.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

// `code_unknown` means that the prefs have not been read yet. `code_invalid` records a failed call
// and differs from `code_enabled`, so IsEnabled then answers false.
constexpr int code_unknown = -1, code_disabled = 0, code_enabled = 1, code_invalid = -5;

struct VibrationState {
    int valid_state = code_unknown;
    JavaRef plugin;
    MulticastEvent<bool> onEnabled;
};
constinit RunLocal<VibrationState> state;

void Call(std::string_view method, const std::vector<JavaValue>& arguments) {
    if (!Vibration::IsAllowPlatform(Device::GetPlatform()) || !Vibration::IsEnabled()) return;
    const std::string name(Vibration::native_android_class_name);
    const bool called = Catching("Vibration: " + name + " class not found!\n", [&] {
        if (!state->plugin) state->plugin = AndroidBridge::FindClass(name);
        state->plugin->Invoke(method, arguments);
    });
    if (!called) state->valid_state = code_invalid;
}

}  // namespace

bool Vibration::IsEnabled() {
    // Read once per run; a player who has never saved a choice gets vibration.
    if (state->valid_state == code_unknown) state->valid_state = Prefs::GetInt(settings_enabled, code_enabled);
    return state->valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    const int code = enabled ? code_enabled : code_disabled;
    if (save_settings) {
        Prefs::SetInt(settings_enabled, code);
        NextFrameCall::SavePrefs();
    }
    // A failure outlasts the player's choice: switching on again saves the setting but does not
    // revive the calls.
    if (state->valid_state != code_invalid) state->valid_state = code;
    // Raised after the state has changed, so a listener that asks IsEnabled gets the new answer.
    Catching("Vibration", [&] { OnVibroEnabled().Raise(enabled); });
}

MulticastEvent<bool>& Vibration::OnVibroEnabled() {
    return state->onEnabled;
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    Call("Vibrate", {milliseconds});
}

void Vibration::VibratePattern(std::vector<std::int64_t> pattern) {
    // The whole pattern is wrapped as one Java argument, not one argument per number.
    Call("VibratePattern", {JavaValue(std::move(pattern))});
}

void Vibration::Cancel() {
    Call("Stop", {});
}

}  // namespace dollhouse
