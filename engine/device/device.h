#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace dollhouse {

enum class Platform { Android, iOS, Desktop };
inline EnumNames<Platform> NamesOf(Platform) {
    return {{"Android", Platform::Android}, {"iOS", Platform::iOS}, {"Desktop", Platform::Desktop}};
}

enum class Reachability { None, Carrier, Wifi };

/// What the game runs on, as the device profile (assets/settings/device.json and `--device`) describes it.
namespace Device {

constexpr const char* EngineVersion = "1.0";

/// Reads the profile now; throws DataError when it is malformed or overrides a member that does not exist.
void CheckProfile();
/// A member of the profile. A layer that needs a new one adds it, with its default, to the shipped profile.
DataNode Setting(std::string_view member);

Platform GetPlatform();
std::string PlatformName();
bool IsMobile();
bool IsDebugBuild();
/// The language's English name, such as "Russian"; "Unknown" when the system's is none that is known.
std::string LanguageName();
Reachability GetReachability();
/// In screen pixels.
Rect SafeArea();

std::string ProductName();
std::string CompanyName();
std::string Identifier();
std::string Version();

std::string Model();
std::string OperatingSystem();
int ProcessorCount();
/// 0 when the system does not say.
int ProcessorMegahertz();
int MemoryMegabytes();

/// Whether the screen is kept from going to sleep.
bool KeepsScreenAwake();
void KeepScreenAwake(bool awake);

/// Hands an address to the user's browser; a headless run only remembers it.
void OpenUrl(const std::string& url);
const std::vector<std::string>& OpenedUrls();

std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace Device

}  // namespace dollhouse
