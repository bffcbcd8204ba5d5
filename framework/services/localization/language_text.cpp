/*
 * Writes localized strings into Text components. The base class refreshes on enable and at each
 * language-loaded event until disabled; the derived classes decide which key to look up.
 */
#include "framework/services/localization/language_text.h"

#include "engine/assets/class.h"
#include "engine/ui/text.h"
#include "framework/core/enum_text.h"
#include "framework/services/localization/localization_manager.h"

namespace dollhouse {

void LocalizedText::OnEnable() {
    Refresh();
    LocalizationManager::OnLanguageLoaded().Add(this, &LocalizedText::Refresh);
}

void LocalizedText::OnDisable() {
    LocalizationManager::OnLanguageLoaded().Remove(this, &LocalizedText::Refresh);
}

void LanguageTextKey::Describe(Class<LanguageTextKey>& type) {
    type.Field("text_key", &LanguageTextKey::text_key).Field("defaultValue", &LanguageTextKey::defaultValue);
}

void LanguageTextKey::Refresh() {
    const Ref<Text> label = GetComponent<Text>();
    // Must read the label before SetText below overwrites it; later refreshes would otherwise take
    // a translation for the default.
    if (defaultValue.empty()) defaultValue = label->GetText();
    label->SetText(LocalizationManager::GetString(text_key, defaultValue));
}

void LanguageText::Describe(Class<LanguageText>& type) {
    type.Field("alias", &LanguageText::alias);
}

void LanguageText::Refresh() {
    // The enum value's name serves as the key, so renaming it changes the lookup.
    GetComponent<Text>()->SetText(LocalizationManager::GetString(EnumText(alias)));
}

}  // namespace dollhouse
