/*
 * Gives the game static access to its localized strings and sounds. It holds two shared objects:
 * the storage, set by Initialize, which knows the language and the sounds, and the text table,
 * which arrives later from a LoadableLangText. Until they exist, lookups return defaults or null.
 * When a language's texts fail to load, those of the main language are requested instead.
 */
#include "framework/services/localization/localization_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "framework/core/enum_text.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/localization/loadable_lang_text.h"
#include "framework/services/localization/localization_storage.h"

namespace dollhouse {
namespace {

// Both pointers are empty at first, so the methods here test them before use.
constinit RunLocal<std::shared_ptr<LocalizationText>> currentText;
constinit RunLocal<std::shared_ptr<LocalizationStorage>> currentStorage;

void Error(std::string_view message) {
    VyrDebugExtensions::Error(VyrDebug::Localization, message);
}

void TooEarly(std::string_view deed, std::string_view name) {
    Error(fmt::format("You try to {} [{}] early. {}", deed, name, LocalizationManager::earlyTryMessage));
}

}  // namespace

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> handler, Language target) {
    // Set before InitLanguage, so that calls made back into this class during it already find the
    // storage. The handler must not be null.
    storage() = handler;
    if (target == Language::None) {
        handler->InitLanguage();
    } else {
        handler->InitLanguage(target);
    }
}

void LocalizationManager::SetLanguage(Language lang) {
    if (storage()) storage()->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
    // Before Initialize this is the stored choice or the device's language, which need not be
    // available.
    return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

Language LocalizationManager::loaded_text_lang() {
    // Can differ from GetLanguage, for instance after a fallback to the main language's texts.
    return localization_text() ? localization_text()->loaded_lang : Language::None;
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
    if (localization_text()) return localization_text()->Get(key, defValue);
    // With no text format configured no table is expected, so the default is returned without an
    // error.
    if (VyrSettings::settings().locale_text_format != TextFormat::none) TooEarly("get the string", key);
    return std::string(defValue);
}

std::shared_ptr<AudioClip> LocalizationManager::GetSound(std::string_view name) {
    std::shared_ptr<AudioClip> clip;
    if (!storage()) {
        // Sounds of the current language are tried first, and the shared ones only if that fails;
        // clip stays null when both do.
        TooEarly("get the AudioClip", name);
    } else if (!storage()->TryGetSoundLang(name, clip) && !storage()->TryGetSoundNonLang(name, clip)) {
        Error(fmt::format("Sound [{}] not found!", name));
    }
    return clip;
}

void LocalizationManager::AddSound(std::shared_ptr<AudioClip> clip, bool multilanguage) {
    if (!clip) return Error("You try to add the NULL AudioClip");
    if (!storage()) return TooEarly("add the AudioClip", clip->Name());
    LocalizationStorage::AddSound(clip, multilanguage ? storage()->language_sounds : storage()->nonlanguage_sounds);
}

void LocalizationManager::InitLanguageText(Language lang) {
    const VyrSettingsData& settings = VyrSettings::settings();
    // The table is tested as well because loaded_text_lang gives None without one, and a request
    // for None would then pass as already loaded.
    if (settings.locale_text_format == TextFormat::none || (localization_text() && loaded_text_lang() == lang)) return;
    std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                       &ResultLoadTextHandler, lang)
        ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Language lang) {
    if (successfully) {
        // InitLanguageText compares this value to avoid loading the same texts twice. The old
        // table stays in use until the next line replaces it.
        result->loaded_lang = lang;
        localization_text() = std::move(result);
        return;
    }
    // If French fails and the main language is English, English is requested. If English fails
    // too, the test is false and the retries end.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    VyrDebugExtensions::Warning(VyrDebug::Localization, "Text file for " + EnumText(lang) + " not found !");
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
    // Other formats add nothing, so the address is requested as it stands.
    return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot ? ".xml" : "";
}

SafeEvent<Language>& LocalizationManager::OnLanguageLoaded() {
    // The event is reached without a storage object, so components may subscribe before
    // Initialize.
    return LocalizationStorage::OnLanguageLoaded();
}

std::shared_ptr<LocalizationText>& LocalizationManager::localization_text() {
    // Returned by reference, so that assigning to the result replaces the current table.
    return *currentText;
}

std::shared_ptr<LocalizationStorage>& LocalizationManager::storage() {
    return *currentStorage;
}

}  // namespace dollhouse
