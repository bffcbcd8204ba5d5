/*
 * Decides which language the game uses and answers questions about the available ones.
 * DetectLanguage tries the stored choice, then the device's language, then a substitute and
 * finally the main language. The current language itself lives in LocalizationManager, to which
 * the getter, the setter and the event are forwarded.
 */
#include "framework/services/localization/languages.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/enum_text.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/localization/localization_manager.h"
#include "platform/android/bridge.h"

namespace dollhouse {
namespace {

constexpr auto SimplifiedChinese = static_cast<Language>(40);
constexpr auto TraditionalChinese = static_cast<Language>(41);
// Marks a device name that matches no enum entry, so that GetOSLanguage can tell when to ask
// Android instead.
constexpr auto UnknownLanguage = static_cast<Language>(42);

Language DeviceLanguage() {
    const std::string name = Device::LanguageName();
    if (name == "ChineseSimplified") return SimplifiedChinese;
    if (name == "ChineseTraditional") return TraditionalChinese;
    return Utils::ToEnum(name, UnknownLanguage);
}

Language AndroidLanguage() {
    // Stays the answer if the Java calls below fail.
    Language language = Language::English;
    Catching("Languages", [&] {
        const JavaRef locale = AndroidBridge::FindClass("java/util/Locale");
        // Passing the US locale makes Java give the name in English, "French" and not "français",
        // as the enum names need.
        const JavaValue name =
            locale->Call("getDefault").As<JavaRef>()->Call("getDisplayLanguage", locale->Get("US").As<JavaRef>());
        language = Utils::ToEnum(name.As<std::string>(), Language::English);
    });
    return language;
}

int IndexOf(const std::vector<Language>& list, Language lang) {
    const auto found = std::ranges::find(list, lang);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

const std::vector<Language>& Languages::available_languages() {
    return VyrSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
    return IndexOf(available_languages(), lang) >= 0;
}

int Languages::IndexOfLocalStorage(Language lang) {
    // None is never looked up, even if the settings list contains it.
    return lang == Language::None ? -1 : IndexOf(VyrSettings::settings().localized_local_storage, lang);
}

Language Languages::GetLanguage() {
    return LocalizationManager::GetLanguage();
}

std::string Languages::GetLanguageName() {
    return EnumText(GetLanguage());
}

void Languages::SetLanguage(Language lang) {
    VyrDebugExtensions::Log(VyrDebug::Localization, "SetLanguage: " + EnumText(lang));
    LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view name) {
    for (const Language lang : available_languages()) {
        if (EnumText(lang) == name) return SetLanguage(lang);
    }
}

void Languages::SaveSetting(Language lang) {
    // Stored as a number and cast back in DetectLanguage, so renumbering the enum would change the
    // meaning of saved choices.
    Prefs::SetInt(settings_lang_pref, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

Language Languages::GetMainLanguage() {
    const auto& available = available_languages();
    // A list of German and French gives German; an empty list gives English.
    return available.empty() || IsAvailable(Language::English) ? Language::English : available.front();
}

Language Languages::GetNextLanguage() {
    const auto& available = available_languages();
    const Language current = GetLanguage();
    const int index = IndexOf(available, current);
    // With three languages, index 2 leads to (2 + 1) % 3 = 0. The test for a negative index also
    // covers an empty list, for which the remainder would divide by zero.
    return index < 0 ? current : available[(index + 1) % available.size()];
}

Language Languages::GetOSLanguage() {
    const Language device = DeviceLanguage();
    if (device == UnknownLanguage && Device::GetPlatform() == Platform::Android) return AndroidLanguage();
    return FinlterNotSupported(device);
}

Language Languages::GetSystemLanguage() {
    const Language lang = GetOSLanguage();
    VyrDebugExtensions::Log(VyrDebug::Localization, "Device language is " + EnumText(lang));
    return lang;
}

Language Languages::DetectLanguage(bool checkAvailable) {
    const auto stored = static_cast<Language>(Prefs::GetInt(settings_lang_pref));
    // A stored language that is no longer available is passed over, not returned.
    if (stored != Language::None && IsAvailable(stored)) return stored;
    const Language device = GetSystemLanguage();
    // Without checkAvailable the result may be a language that the project does not ship.
    if (!checkAvailable || IsAvailable(device)) return device;
    const Language substitute = GetOverrideLanguage(device);
    // If English and Russian ship, a Ukrainian device gets Russian. A Polish one has no
    // substitute, so it comes back as Polish, fails the test and gets English.
    return IsAvailable(substitute) ? substitute : GetMainLanguage();
}

Language Languages::GetOverrideLanguage(Language target) {
    using enum dollhouse::Language;
    return IndexOf({Belarusian, Latvian, Lithuanian, Ukrainian}, target) >= 0 ? Russian : target;
}

bool Languages::IsMuslim() {
    using enum dollhouse::Language;
    // Goes by the device's language, so the player's choice in the game does not affect the
    // answer.
    return IndexOf({Arabic, Indonesian, Turkish, Kazakh}, GetOSLanguage()) >= 0;
}

Language Languages::FinlterNotSupported(Language target) {
    // Applies to the device's language only; a stored choice of Catalan, if available, is kept by
    // DetectLanguage.
    if (target == Language::Catalan) return Language::Spanish;
    return target == SimplifiedChinese || target == TraditionalChinese ? Language::Chinese : target;
}

SafeEvent<Language>& Languages::OnLangChange() {
    return LocalizationManager::OnLanguageLoaded();
}

}  // namespace dollhouse
