/*
 * Describes the device from a shipped JSON profile, over which a file named in the options can lay
 * its own members, and from what SDL and the system report. Setting looks members up by name,
 * while the platform, safe area and debug flag are converted once when the profile is built.
 * Requests such as opening an address are recorded in a separate state, and reach SDL only when
 * the run has a window.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/assets/class.h"
#include "engine/core/screen.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

DataNode ShippedProfile() {
    auto profile = Resources::ReadData("settings/device.json");
    if (!profile) throw DataError("settings/device.json: cannot be read");
    return *profile;
}

DataNode Overrides() {
    const std::string& file = Application::Options().deviceFile;
    // No file named means an empty object, so nothing is overridden; a file that is named but
    // cannot be read is an error.
    const auto text = file.empty() ? "{}" : Files::Read(file);
    if (!text) throw DataError(file + ": cannot be read");
    return DataNode::Parse(*text, file);
}

struct Profile {
    // Both files are already parsed by the member initialisers when this body runs. Checking each
    // override against the shipped members keeps a misspelt name from being silently ignored.
    Profile() {
        for (const auto& [member, value] : overrides.Members()) {
            if (!shipped.Find(member)) value.Fail("unknown member");
        }
        ReadValue(Member("platform"), platform);
        ReadValue(Member("safe_area"), safeArea);
        ReadValue(Member("debug_build"), debugBuild);
    }

    // An override replaces the whole member; nothing inside it is merged with the shipped value.
    DataNode Member(std::string_view name) const {
        const auto overridden = overrides.Find(name);
        return overridden ? *overridden : shipped[name];
    }

    DataNode shipped = ShippedProfile();
    DataNode overrides = Overrides();
    Platform platform = Platform::Android;
    Rect safeArea;
    bool debugBuild = false;
};

struct DeviceState {
    bool keepAwake = false;
    std::vector<std::string> openedUrls;
    // Read back only in a headless run; with a window the system's clipboard is asked instead.
    std::string clipboard;
};

constinit RunLocal<Profile> profile;
constinit RunLocal<DeviceState> state;

bool HasWindow() {
    return !Application::Options().headless;
}

// Looks only at the language code of the user's first preferred locale, so every country's
// Portuguese is "Portuguese". Several codes may share a name, as "nb" and "nn" do.
std::string SystemLanguage() {
    constexpr std::pair<std::string_view, const char*> Names[] = {
        {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},       {"zh", "Chinese"},   {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},     {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"},  {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"pl", "Polish"},
        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},
        {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},    {"hi", "Hindi"},     {"fil", "Filipino"},  {"kk", "Kazakh"}};
    // SDL hands over the list as one allocation, which the caller must free.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // The list ends with an entry without a language, so this catches an empty list as well as a
    // failed call.
    if (!locales || !locales->language) return "English";
    for (const auto& [code, name] : Names) {
        if (code == locales->language) return name;
    }
    return "Unknown";
}

// True when some interface other than loopback is running, which does not prove that the internet
// can be reached.
bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool found = false;
    for (const ifaddrs* at = first; at; at = at->ifa_next) {
        found |= (at->ifa_flags & IFF_RUNNING) && !(at->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return found;
}

utsname System() {
    // Zeroed first, so that if uname fails the names read as empty strings.
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

void Device::CheckProfile() {
    // Asking for this builds the profile and also checks the reachability name, which the
    // profile's constructor does not look at.
    GetReachability();
}
DataNode Device::Setting(std::string_view member) {
    return profile->Member(member);
}

Platform Device::GetPlatform() {
    return profile->platform;
}
std::string Device::PlatformName() {
    return Setting("platform").AsString();
}
bool Device::IsMobile() {
    return GetPlatform() != Platform::Desktop;
}
bool Device::IsDebugBuild() {
    return profile->debugBuild;
}

std::string Device::LanguageName() {
    const std::string chosen = Setting("language").AsString();
    // An empty language in the profile means that the system's is used.
    return chosen.empty() ? SystemLanguage() : chosen;
}

Reachability Device::GetReachability() {
    const DataNode setting = Setting("reachability");
    const std::string& name = setting.AsString();
    // The interfaces are not told apart, so "auto" reports Wifi for a mobile connection too; only
    // "carrier" gives Carrier.
    if (name == "auto") return HasNetworkInterface() ? Reachability::Wifi : Reachability::None;
    if (name == "none") return Reachability::None;
    if (name == "carrier") return Reachability::Carrier;
    if (name == "wifi") return Reachability::Wifi;
    setting.Fail("unknown value \"" + name + "\"");
}

Rect Device::SafeArea() {
    // The profile holds the area as shares of the screen: on 1280 by 720, a lower edge of 0.1 lies
    // at 72 pixels. Worked out at each call, so it follows a resize.
    return Rect::FromMinMax(profile->safeArea.Min() * Screen::Size(), profile->safeArea.Max() * Screen::Size());
}

std::string Device::ProductName() {
    return Setting("product_name").AsString();
}
std::string Device::CompanyName() {
    return Setting("company_name").AsString();
}
std::string Device::Identifier() {
    return Setting("identifier").AsString();
}
std::string Device::Version() {
    return Setting("version").AsString();
}

std::string Device::Model() {
    return System().machine;
}
std::string Device::OperatingSystem() {
    return std::string(System().sysname) + " " + System().release;
}
int Device::ProcessorCount() {
    return SDL_GetCPUCount();
}
int Device::ProcessorMegahertz() {
    // Linux lists each processor here, and the first with a speed answers for all. A missing file
    // or a processor without such a line leaves 0.
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        // atoi skips the blanks after the colon and drops the fraction, so "cpu MHz : 2400.12"
        // gives 2400.
        if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + line.find(':') + 1);
    }
    return 0;
}
int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

bool Device::KeepsScreenAwake() {
    return state->keepAwake;
}

void Device::KeepScreenAwake(bool awake) {
    // Stored even without a window, so KeepsScreenAwake tells what was asked for in either case.
    state->keepAwake = awake;
    if (HasWindow()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Device::OpenUrl(const std::string& url) {
    // Recorded before the attempt, so an address that fails to open is listed too.
    state->openedUrls.push_back(url);
    if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open " + url + ": " + SDL_GetError());
}

const std::vector<std::string>& Device::OpenedUrls() {
    return state->openedUrls;
}

std::string Device::Clipboard() {
    if (!HasWindow()) return state->clipboard;
    // SDL allocates the text for the caller, who must free it with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
    state->clipboard = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

}  // namespace dollhouse
