/*
 * Keeps scene objects and quality names in step with the chosen language. Each component
 * subscribes one method to a language event, and that method reads the current language afresh.
 * LanguageGOSetter listens while it is enabled, LocalizationImages from Start until it is
 * destroyed.
 */
#include "game/gates/language_switches.h"

#include "engine/assets/class.h"
#include "engine/core/strings.h"
#include "framework/services/localization/localization_manager.h"

namespace dollhouse {

void LanguageGOSetter::Describe(Class<LanguageGOSetter>& type) {
    type.Field("RU_root", &LanguageGOSetter::RU_root)
        .Field("EU_root", &LanguageGOSetter::EU_root)
        .Field("CH_root", &LanguageGOSetter::CH_root);
}

void LanguageGOSetter::OnEnable() {
    Languages::OnLangChange().Add(this, &LanguageGOSetter::SetRoots);
}

void LanguageGOSetter::OnDisable() {
    Languages::OnLangChange().Remove(this, &LanguageGOSetter::SetRoots);
}

void LanguageGOSetter::SetRoots() {
    const Language lang = Languages::GetLanguage();
    // Ukrainian and Belarusian share the Russian root. A language that is neither in this group
    // nor Chinese falls to EU_root, so exactly one condition holds.
    const bool cyrillic = lang == Language::Belarusian || lang == Language::Russian || lang == Language::Ukrainian;
    RU_root->SetActive(cyrillic);
    CH_root->SetActive(lang == Language::Chinese);
    EU_root->SetActive(!cyrillic && lang != Language::Chinese);
}

void LocalizationImages::Describe(Class<LocalizationImages>& type) {
    type.Field("Ru", &LocalizationImages::Ru).Field("EN", &LocalizationImages::EN);
}

void LocalizationImages::Start() {
    LocalizationManager::OnLanguageLoaded().Add(this, &LocalizationImages::CheckLanguage);
    // The event tells only of later loads, so the language already in use is applied here.
    CheckLanguage();
}

void LocalizationImages::OnDestroy() {
    LocalizationManager::OnLanguageLoaded().Remove(this, &LocalizationImages::CheckLanguage);
}

void LocalizationImages::CheckLanguage() {
    // Both go off before one goes on, so the object for the former language can't stay visible.
    Ru->SetActive(false);
    EN->SetActive(false);
    (LocalizationManager::GetLanguage() == Language::Russian ? Ru : EN)->SetActive(true);
}

std::string LocalizedQualityMenu::GetLevelName(int level) const {
    // The call names the base class, since a plain call would come back to this override. A level
    // named "High" gives the key "quality_high".
    const std::string name = QualitySettingsMenu::GetLevelName(level);
    return LocalizationManager::GetString("quality_" + ToLower(name), name);
}

void LocalizedQualityMenu::Awake() {
    QualitySettingsMenu::Awake();
    LocalizationManager::OnLanguageLoaded().Add(this, &LocalizedQualityMenu::ShowLevel);
}

}  // namespace dollhouse
