/*
 * Turns a category and a message into a tagged log line and decides whether plain lines are
 * printed. A run-local mode per category overrides the settings and the build; while it is
 * Default, those decide. Plain messages pass through IsEnabled, whereas warnings, errors and
 * exceptions go straight to the log.
 */
#include "framework/core/vyr_debug.h"

#include <array>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "framework/core/catched_exception.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/core/vyr_settings.h"

namespace dollhouse {
namespace {

enum class Mode : std::uint8_t { Default, On, Off };

// Indexed by the category's number. The enum has no value 5, so the entry "5" keeps SceneLoader,
// which is 6, in its place.
constexpr std::array<std::string_view, 8> Names = {"Game",         "ADS", "Audio",       "Analytics",
                                                   "AssetBundles", "5",   "SceneLoader", "Localization"};

constinit RunLocal<std::array<Mode, Names.size()>> debugMode;

Mode& ModeOf(VyrDebug type) {
    return debugMode->at(static_cast<std::size_t>(type));
}

}  // namespace

void VyrDebugExtensions::Log(VyrDebug type, std::string_view message) {
    if (IsEnabled(type)) Log::Info(GetTag(type).append(message));
}

void VyrDebugExtensions::Log(VyrDebug type, const std::type_info& target, std::string_view message) {
    // Tested here as well, so that a silent category costs no string building.
    if (IsEnabled(type)) Log(type, ShortTypeName(target).append(message));
}

void VyrDebugExtensions::Warning(VyrDebug type, std::string_view message) {
    Log::Warning(GetTag(type).append(message));
}

void VyrDebugExtensions::Error(VyrDebug type, std::string_view message) {
    Log::Error(GetTag(type).append(message));
}

void VyrDebugExtensions::Exception(VyrDebug type, std::string_view message, const std::exception& e) {
    CatchedException::Log(GetTag(type).append(message), e);
}

bool VyrDebugExtensions::IsEnabled(VyrDebug type) {
    if (ModeOf(type) != Mode::Default) return ModeOf(type) == Mode::On;
    if (type == VyrDebug::Audio) return VyrSettings::settings().audio_controller_debug;
    if (type == VyrDebug::SceneLoader) return VyrSettings::settings().scene_loader_debug;
    // Without a flag of its own, a category prints in debug builds only, and Analytics prints only
    // when forced on.
    return type != VyrDebug::Analytics && Device::IsDebugBuild();
}

void VyrDebugExtensions::SetEnabled(VyrDebug type, bool debugLogMode) {
    ModeOf(type) = debugLogMode ? Mode::On : Mode::Off;
}

std::string VyrDebugExtensions::GetTag(VyrDebug type) {
    const auto number = static_cast<std::size_t>(type);
    return "Vyr " + (number < Names.size() ? std::string(Names[number]) : std::to_string(number)) + " ► ";
}

void VyrDebugExtensions::AddDebugToggleToHiddenMenu(Ref<RectTransform> parent) {
    // Off also discards what SetEnabled chose for single categories, such as the mode that
    // AwakeManager gives ADS.
    CanvasConstructor::AddToggle(
        parent, "Debug Vyr", ModeOf(VyrDebug::Game) == Mode::On,
        [](CanvasConstructor::ChangeToggle*, bool on) { debugMode->fill(on ? Mode::On : Mode::Default); });
}

}  // namespace dollhouse
