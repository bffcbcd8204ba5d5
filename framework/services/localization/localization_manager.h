#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/text_format.h"
#include "framework/services/localization/languages.h"

namespace dollhouse {

class AudioClip;
class LocalizationStorage;
struct LocalizationText;

/// Hands out the texts and clips of the current language.
class LocalizationManager {
public:
    static constexpr std::string_view earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from the "
        "initialization scene.";

    /// Installs the storage; without a `target` it detects the language itself.
    static void Initialize(std::shared_ptr<LocalizationStorage> storage, Language target = Language::None);
    static void SetLanguage(Language lang);
    static Language GetLanguage();
    static Language loaded_text_lang();

    static std::string GetString(std::string_view key, std::string_view defValue = "####");
    /// A clip of the current language, else one that serves every language; the name's case is ignored.
    static std::shared_ptr<AudioClip> GetSound(std::string_view name);
    static void AddSound(std::shared_ptr<AudioClip> clip, bool multilanguage);

    /// Starts loading a language's texts; until they arrive the previous ones answer.
    static void InitLanguageText(Language lang);
    static void ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully, Language lang);
    static std::string FileExtension(TextFormat format);

    static SafeEvent<Language>& OnLanguageLoaded();
    /// Null until the first texts have loaded.
    static std::shared_ptr<LocalizationText>& localization_text();
    /// Null before Initialize.
    static std::shared_ptr<LocalizationStorage>& storage();
};

}  // namespace dollhouse
