#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/services/localization/localization_manager.h"

namespace dollhouse {

/// Keeps the clips of the current language and those that serve every language, and says when a language is ready.
class LocalizationStorage {
public:
    /// By their names in small letters.
    using Sounds = std::unordered_map<std::string, std::shared_ptr<AudioClip>>;

    virtual ~LocalizationStorage() = default;

    static SafeEvent<Language>& OnLanguageLoaded();
    /// Of two clips with one name the first stays.
    static void AddSound(const std::shared_ptr<AudioClip>& clip, Sounds& list);

    /// Detects the language itself.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language required_lang) = 0;
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
    virtual bool TryGetSoundLang(std::string_view name, std::shared_ptr<AudioClip>& clip);
    /// While there are no such clips at all, it answers true without one.
    virtual bool TryGetSoundNonLang(std::string_view name, std::shared_ptr<AudioClip>& clip);
    /// Starts loading the language's texts and tells everyone of it.
    void SetReadyLanguage(Language lang, bool save);

    Sounds language_sounds;
    Sounds nonlanguage_sounds;

protected:
    Language loaded_lang = Language::None;
};

/// The storage of the clips that ship with the game.
class LocalizationResources final : public LocalizationStorage {
public:
    static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";
    static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";

    /// The paths of the clips under "Sounds/X/", which is the folder assets/sounds/X.
    static std::vector<std::string> ClipsIn(std::string_view resourcePath);

    LocalizationResources();

    void InitLanguage() override { InitLanguage(Languages::DetectLanguage(true)); }
    void InitLanguage(Language required_lang) override;
    void InitLanguageSounds(Language required_lang);
};

class LanguageAudio {
public:
    static std::shared_ptr<AudioClip> GetSoundByName(std::string_view name, bool /*multilanguage*/) {
        return LocalizationManager::GetSound(name);
    }
};

class InitLocalization {
public:
    /// Installs the shipped clips' storage, unless the clips come in bundles.
    static void Init();
};

}  // namespace dollhouse
