/*
 * Loads sound clips into two maps and carries a storage from one language to the next. The clips
 * that serve every language are read once, when LocalizationResources is constructed; a language's
 * own clips are replaced on a change. A change runs from InitLanguage through InitLanguageSounds
 * to SetReadyLanguage, which records the language, starts its texts, saves the choice and raises
 * the shared event.
 */
#include "framework/services/localization/localization_storage.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/strings.h"
#include "framework/core/catched_exception.h"
#include "framework/core/enum_text.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"

namespace dollhouse {
namespace {

// Belongs to no single storage, so subscribers hear of a language whichever storage announces it.
constinit RunLocal<SafeEvent<Language>> languageLoaded;

bool Find(const LocalizationStorage::Sounds& list, std::string_view name, std::shared_ptr<AudioClip>& clip) {
    const auto found = list.find(ToLower(name));
    // A miss overwrites the caller's clip with null, so no earlier value survives a failed search.
    clip = found == list.end() ? nullptr : found->second;
    return found != list.end();
}

void LoadAll(std::string_view resourcePath, LocalizationStorage::Sounds& list) {
    for (const std::string& path : LocalizationResources::ClipsIn(resourcePath)) {
        Catching("LocalizationResources",
                 [&] { LocalizationStorage::AddSound(Resources::Load<AudioClip>(path), list); });
    }
}

}  // namespace

SafeEvent<Language>& LocalizationStorage::OnLanguageLoaded() {
    return *languageLoaded;
}

void LocalizationStorage::AddSound(const std::shared_ptr<AudioClip>& clip, Sounds& list) {
    // A null clip is skipped silently. When the name is taken, emplace leaves the first clip in
    // place and the newcomer is reported.
    if (!clip || list.emplace(ToLower(clip->Name()), clip).second) return;
    VyrDebugExtensions::Exception(VyrDebug::Localization, "Can't add sound [" + clip->Name() + "]",
                                  std::invalid_argument("the name is taken"));
}

Language LocalizationStorage::GetLoadedLang() const {
    // Before a language is set this answers with a detected one, which does not mean that its
    // clips are loaded.
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, std::shared_ptr<AudioClip>& clip) {
    return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, std::shared_ptr<AudioClip>& clip) {
    // With an empty map this is true while the clip is null, so callers must test the clip as
    // well.
    return Find(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Recorded before the event, so that listeners asking GetLoadedLang get the new language. For
    // None nothing more happens.
    loaded_lang = lang;
    if (lang == Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

std::vector<std::string> LocalizationResources::ClipsIn(std::string_view resourcePath) {
    // "Sounds/NonLanguage/" becomes "NonLanguage/". The folder "sounds/NonLanguage" is listed, and
    // "NonLanguage/" is put before each name found. The path must end in a slash, as its last
    // character is cut off for the listing.
    const std::string folder(resourcePath.substr(resourcePath.find('/') + 1));
    std::vector<std::string> paths = Resources::List("sounds/" + folder.substr(0, folder.size() - 1), ".ogg");
    for (std::string& path : paths) path.insert(0, folder);
    return paths;
}

LocalizationResources::LocalizationResources() {
    LoadAll(nonlanguage_path, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage(Language required_lang) {
    if (required_lang == loaded_lang) return;
    if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
    VyrDebugExtensions::Error(VyrDebug::Localization,
                              "Language are not available for project " + EnumText(required_lang));
    // Announces the loaded language again without saving it; if there is none yet, nobody is told.
    SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
    // Must come before loading: AddSound keeps the first clip of a name, so the old language's
    // clips would otherwise win.
    language_sounds.clear();
    VyrDebugExtensions::Log(VyrDebug::Localization, "Initialization resources for " + EnumText(required_lang));
    LoadAll(std::string(multilanguage_path) + EnumText(required_lang) + "/", language_sounds);
    SetReadyLanguage(required_lang, true);
}

void InitLocalization::Init() {
    AwakeStatic::Done(typeid(InitLocalization));
    if (!VyrSettings::AllowedAssetBundles()) LocalizationManager::Initialize(std::make_shared<LocalizationResources>());
}

}  // namespace dollhouse
