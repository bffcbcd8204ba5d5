#include "framework/services/bundles/localization_bundles.h"

#include "framework/core/enum_text.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/bundles/bundles_manager.h"

namespace dollhouse {
namespace {

ManagedBundle& LanguageBundle() {
    return BundlesManager::GetBundle(BundlesManager::localizedBundle);
}

void Complain(std::string_view message) {
    VyrDebugExtensions::Error(VyrDebug::Localization, message);
}

}  // namespace

/// Moves a bundle's clips into one of the tables, a frame after the bundle has arrived.
class LocalizationBundles::LoadAudioAsync final : public LoadableObject {
public:
    static void Load(LocalizationBundles& handler, const AssetBundle& bundle, bool localized) {
        std::make_shared<LoadAudioAsync>(handler, bundle, localized)->LoadAsync().LoadForNextScene();
    }

    LoadAudioAsync(LocalizationBundles& handler, const AssetBundle& bundle, bool localized)
        : LoadableObject(bundle.Name()), handler(handler), localized(localized), _clips(bundle.LoadAllClips()) {}

    float progress() const override { return isDone(); }

private:
    Routine GetInstruction() override {
        const Language language = handler.target_lang;
        co_await NextFrame();
        // The clips of a language that is no longer wanted must not pass for those of its successor.
        if (!localized || language == handler.target_lang) BufferClips();
    }

    void BufferClips() {
        Sounds& table = localized ? handler.language_sounds : handler.nonlanguage_sounds;
        if (_clips.empty()) {
            Complain(std::string(localized ? "Localized" : "Non-Localized") + " AssetBundle have no AudioClips");
        } else {
            table.clear();
        }
        for (const auto& clip : _clips) AddSound(clip, table);
        if (localized) handler.SetReadyLanguage(handler.target_lang, true);
    }

    LocalizationBundles& handler;
    bool localized;
    std::vector<std::shared_ptr<AudioClip>> _clips;
};

LocalizationBundles* LocalizationBundles::Current() {
    return dynamic_cast<LocalizationBundles*>(LocalizationManager::storage().get());
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
    return language == Language::None ? "" : LanguageBundle().path.Path(language);
}

void LocalizationBundles::InitMainManifest(const MainManifest::Result& manifest) {
    BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)
        .OnEachLoad({this, &LocalizationBundles::InitNonLanguage})
        .WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
        .LoadOnZeroScene();
    MainManifest::UpdateAvailableLanguagesList(manifest);
    InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required_lang) {
    if (required_lang == target_lang) return;
    LanguageBundle().AbortLoad();

    const Language main = Languages::GetMainLanguage();
    const bool listed = MainManifest::GetState() == MainManifest::State::Loaded;
    if (listed && !Languages::IsAvailable(required_lang)) {
        if (loaded_lang != Language::None) return SetTarget(loaded_lang);
        if (required_lang == main) {
            return Complain("Initialization language are skipped because " + EnumText(main) + " bundles not found.");
        }
        required_lang = main;
    }
    SetTarget(required_lang);
    if (required_lang == loaded_lang) return;

    LanguageBundle()
        .SetTargetLang(required_lang)
        .OnNextLoad({this, &LocalizationBundles::OnLanguageBundle})
        .AllowUpdateApp(listed || required_lang == main)
        .WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
        .LoadOnZeroScene();
}

Language LocalizationBundles::GetLoadedLang() const {
    return target_lang != Language::None ? target_lang : Languages::DetectLanguage(true);
}

void LocalizationBundles::LanguageBundleFreeMemory() {
    language_sounds.clear();
    LanguageBundle().Unload();
    loaded_lang = Language::None;
}

void LocalizationBundles::SetTarget(Language target) {
    target_lang = target;
    OnTargetChanged.Raise(target);
}

void LocalizationBundles::OnLanguageBundle(const LoadAssetBundle::Result& loaded_bundle) {
    if (loaded_bundle) return LoadAudioAsync::Load(*this, *loaded_bundle, true);
    if (BundlesManager::settings()->debug_mode) {
        VyrDebugExtensions::Warning(VyrDebug::Localization, "InitLanguage failure - AssetBundle is null!");
    }
    if (loaded_lang != Language::None) return;
    if (const Language main = Languages::GetMainLanguage(); target_lang == main) {
        SetReadyLanguage(main, false);
    } else {
        InitLanguage(main);
    }
}

void LocalizationBundles::InitNonLanguage(const LoadAssetBundle::Result& loaded_bundle) {
    if (!loaded_bundle) return Complain("InitNonLanguage failure - AssetBundle is null!");
    LoadAudioAsync::Load(*this, *loaded_bundle, false);
}

void LocalizationBundlesStorage::Init() {
    AwakeStatic::Done(typeid(LocalizationBundlesStorage));
    if (!VyrSettings::settings().asset_bundle_storage_enabled) return;
    const auto storage = std::make_shared<LocalizationBundles>();
    LocalizationManager::Initialize(storage);
    MainManifest::GetManifest({storage.get(), &LocalizationBundles::InitMainManifest}, false);
}

}  // namespace dollhouse
