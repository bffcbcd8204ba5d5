#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/language.h"
#include "framework/core/safe_event.h"

namespace dollhouse {

/// Which language the game speaks: the ones it ships, the device's, and the player's choice.
class Languages {
public:
    using Language = dollhouse::Language;

    static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    /// The language's place among those whose material ships inside the application, or -1.
    static int IndexOfLocalStorage(Language lang);
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

    static Language GetLanguage();
    static std::string GetLanguageName();
    static void SetLanguage(Language lang);
    /// Does nothing unless an available language has exactly this name.
    static void SetLanguageByName(std::string_view name);
    static void SaveSetting(Language lang);

    /// English, unless the project ships only other languages.
    static Language GetMainLanguage();
    /// The available language after the current one, wrapping round.
    static Language GetNextLanguage();
    static Language GetOSLanguage();
    /// GetOSLanguage, logged.
    static Language GetSystemLanguage();
    /// The stored choice, else the device's language; with `checkAvailable`, always one that the project ships.
    static Language DetectLanguage(bool checkAvailable);
    /// The language whose material serves `target` when it has none of its own.
    static Language GetOverrideLanguage(Language target);
    static bool IsMuslim();
    /// Folds the device's dialects into the languages that the game knows.
    static Language FinlterNotSupported(Language target);

    static SafeEvent<Language>& OnLangChange();
};

}  // namespace dollhouse
