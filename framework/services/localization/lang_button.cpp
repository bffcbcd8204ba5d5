/*
 * Shows the current language as a flag and a label, and lets the player choose another through
 * toggles. ParseIcons builds an index from language to flag, which both SetSprite and SpawnToggles
 * read. LangButton follows the language-loaded event while enabled. A LangToggle that is turned on
 * passes its language to Languages, and the button changes when that event arrives.
 */
#include "framework/services/localization/lang_button.h"

#include "engine/assets/class.h"
#include "engine/render/sprite.h"
#include "engine/ui/toggle.h"
#include "framework/core/enum_text.h"
#include "framework/core/utils.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/localization/localization_manager.h"

namespace dollhouse {
namespace {

// Languages missing here, such as English, get the generic label that GetLangText builds from the
// enum name.
constexpr std::pair<Language, std::string_view> NativeLabels[] = {
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
};

}  // namespace

// lang_icons and img are not described because Awake works them out.
void LangButton::Describe(Class<LangButton>& type) {
    type.Field("lang_array", &LangButton::lang_array)
        .Field("parentSettings", &LangButton::parentSettings)
        .Field("toggles_parrent", &LangButton::toggles_parrent)
        .Field("toggle_template", &LangButton::toggle_template)
        .Field("language_text", &LangButton::language_text)
        .Operation("SpawnToggles", &LangButton::SpawnToggles);
}

std::string LangButton::GetLangText(Language lang) {
    for (const auto& [language, label] : NativeLabels) {
        if (language == lang) return std::string(label);
    }
    return "Language: " + EnumText(lang);
}

void LangButton::Awake() {
    if (Languages::available_languages().size() <= 1 && parentSettings) parentSettings->SetActive(false);
    img = GetComponent<Image>();
    ParseIcons();
}

void LangButton::OnEnable() {
    // Setting the sprite before subscribing catches up with a language change that happened while
    // the component was disabled.
    SetSprite(LocalizationManager::GetLanguage());
    LocalizationManager::OnLanguageLoaded().Add(this, &LangButton::SetSprite);
}

void LangButton::OnDisable() {
    LocalizationManager::OnLanguageLoaded().Remove(this, &LangButton::SetSprite);
}

void LangButton::ParseIcons() {
    lang_icons.clear();
    // The index counts empty slots too, so that it stays valid for lang_array. After a change to
    // lang_array this must run again, and of two flags for one language the later wins.
    for (std::size_t i = 0; i < lang_array.size(); ++i) {
        if (!lang_array[i]) continue;
        const std::string& path = lang_array[i]->Name();
        // "flags/French" gives "French". Without a slash, rfind returns npos, and adding 1 wraps
        // to 0, which keeps the whole name.
        const std::string name = path.substr(path.rfind('/') + 1);
        if (const Language lang = Utils::ToEnum(name, Language::None); lang != Language::None) {
            lang_icons[lang] = i;
        } else {
            VyrDebugExtensions::Error(VyrDebug::Localization, "Icon Key should be language name, but is: " + name);
        }
    }
}

std::shared_ptr<Sprite> LangButton::GetLangSprite(Language lang) const {
    if (const auto icon = lang_icons.find(lang); icon != lang_icons.end()) return lang_array[icon->second];
    VyrDebugExtensions::Error(VyrDebug::Localization, "Language icon not found for name: " + EnumText(lang));
    return nullptr;
}

void LangButton::SetSprite(Language lang) {
    // A missing flag leaves the previous image in place, while the label below still changes.
    if (const auto flag = GetLangSprite(lang); flag && img) img->SetSprite(flag);
    if (language_text) language_text->SetText(GetLangText(lang));
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_template) return;
    // Allows the toggles to be built before Awake has filled the index.
    if (lang_icons.empty()) ParseIcons();
    // Going from the last child to the first keeps the remaining indices right even if a child
    // leaves the list at once.
    for (int i = toggles_parrent->ChildCount() - 1; i >= 0; --i) Destroy(toggles_parrent->Child(i)->GetObject());
    const Ref<ToggleGroup> group = toggles_parrent->GetComponent<ToggleGroup>();
    // The map is ordered by the enum's values, so the toggles follow that order and not the order
    // of lang_array.
    for (const auto& icon : lang_icons) {
        Instantiate(toggle_template, toggles_parrent, [&](Ref<SceneObject> copy) {
            copy->SetName(EnumText(icon.first));
            copy->GetTransform()->SetLocalScale(1);
            const Ref<Toggle> toggle = copy->GetComponent<Toggle>();
            // A template without a Toggle still yields a named copy, but one without flag,
            // language or group.
            if (!toggle) return;
            toggle->TargetGraphic().As<Image>()->SetSprite(lang_array[icon.second]);
            copy->GetComponent<LangToggle>()->lang = icon.first;
            if (group) toggle->SetGroup(group);
        });
    }
}

void LangToggle::Describe(Class<LangToggle>& type) {
    type.Field("lang", &LangToggle::lang);
}

void LangToggle::Awake() {
    // A toggle for a language that is not available hides itself and never subscribes.
    if (!Languages::IsAvailable(lang)) return GetObject()->SetActive(false);
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    // Must come before the subscription below: turning the toggle on afterwards would call
    // SetLanguage for the language already in use.
    if (lang == LocalizationManager::GetLanguage()) toggle->SetOn(true);
    toggle->OnValueChanged.Add(this, &LangToggle::OnValueChanged);
}

void LangToggle::OnValueChanged(bool enabled) {
    // Being turned off is ignored, since the toggle that is turned on makes the choice.
    if (enabled) Languages::SetLanguage(lang);
}

}  // namespace dollhouse
