/*
 * Finds the words for the "already open" box and shows it. The saved language is tried first, then
 * English, and each is looked for through the asset folders in order. If neither yields texts, the
 * constants below are shown, so there is a message even without a single readable file.
 */
#include "app/second_copy.h"

#include <SDL.h>

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/core/enum_text.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_text.h"

namespace dollhouse {
namespace {

constexpr const char* Title = "Dollhouse";
constexpr const char* Text = "Dollhouse is already open. Close the other one first.";

/// The shipped texts of a language, found as the game finds them; none when they cannot be read.
std::shared_ptr<LocalizationText> TextsOf(const std::vector<std::string>& assetDirs, Language language) {
    const std::string name = ToLower(EnumText(language));
    const std::string path = "/text/" + VyrSettingsData().localized_text_path.prefix + name + ".json";
    for (const std::string& folder : assetDirs) {
        // The first folder that has the file decides. If its content does not parse, the later
        // folders are not tried for this language.
        if (const auto content = Files::Read(folder + path))
            return LocalizationText::TryParse(*content, TextFormat::JsonSingleRoot, name);
    }
    return nullptr;
}

}  // namespace

SecondCopyMessage SecondCopyMessageFor(const std::vector<std::string>& assetDirs, const std::string& dataFolder) {
    const auto saved = static_cast<Language>(Prefs::PeekInt(dataFolder, Languages::settings_lang_pref));
    for (const Language language : {saved, Language::English}) {
        // With no language saved there is no file to look for, so the choice passes straight to
        // English.
        if (language == Language::None) continue;
        if (const auto texts = TextsOf(assetDirs, language))
            return {texts->Get("title", Title), texts->Get("already_open", Text)};
    }
    return {Title, Text};
}

void ShowSecondCopy(const std::vector<std::string>& assetDirs, const std::string& dataFolder) {
    const SecondCopyMessage message = SecondCopyMessageFor(assetDirs, dataFolder);
    // The null is the parent window: the box belongs to none, so the game's own window need not
    // exist yet.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, message.title.c_str(), message.text.c_str(), nullptr);
}

}  // namespace dollhouse
