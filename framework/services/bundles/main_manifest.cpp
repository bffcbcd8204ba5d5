#include "framework/services/bundles/main_manifest.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "framework/core/utils.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/bundles/bundles_manager.h"

namespace dollhouse {
namespace {

struct Knowledge {
    MainManifest::Result instance;
    MainManifest::State manifest_state = MainManifest::State::Empty;
    std::shared_ptr<LoadManifestBundle> loader;
};

RunLocal<Knowledge> known;

const PathInfo& LanguagePath() {
    return BundlesManager::GetBundle(BundlesManager::localizedBundle).path;
}

/// The version under which the manifest is cached; it moves on when a fresh copy is due and can be had.
std::uint32_t NextCacheVersion(bool forced) {
    constexpr int Counters = 15;
    const int delay = BundlesManager::settings()->update_manifest_delay;
    const bool due = known->manifest_state == MainManifest::State::Empty &&
                     (delay <= 0 || Utils::HasTimePassed(MainManifest::timeCheckManifestPref, delay, true));
    int counter = Prefs::GetInt(MainManifest::lastManifestCachePref, 0);
    if (Device::GetReachability() != Reachability::None && (forced || due)) {
        counter = counter % Counters + 1;
        Prefs::SetInt(MainManifest::lastManifestCachePref, counter);
        if (delay > 0) Utils::SetCurrentTimeToPref(MainManifest::timeCheckManifestPref);
    }
    return VyrSettings::settings().global_assets_version() * (static_cast<std::uint32_t>(counter) + 1);
}

Language LanguageOfBundle(std::string_view name) {
    name.remove_suffix(std::min(name.size(), LanguagePath().postfix.size()));
    for (const auto& [text, language] : NamesOf(Language::None)) {
        if (EqualsIgnoringCase(text, name)) return language;
    }
    return Language::None;
}

}  // namespace

std::string LoadManifestBundle::GetMainManifestURL() {
    return PathInfo(LanguagePath().prefix, PathInfo::GetPlatformFolderName()).Path(Language::None);
}

LoadManifestBundle::LoadManifestBundle(std::string manifest_url) : LoadAssetBundle(std::move(manifest_url)) {
    AllowUpdateApp(false).AllowRestartAfterError(false).OnComplete({this, &LoadManifestBundle::OnBundleLoadDone});
}

LoadManifestBundle& LoadManifestBundle::OnComplete(const Handler<Manifest>& callback) {
    OnLoadDone.Add(callback);
    return *this;
}

void LoadManifestBundle::OnBundleLoadDone(const Result& bundle) {
    const Manifest manifest = bundle ? bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest") : nullptr;
    std::exchange(OnLoadDone, {}).Raise(manifest);
}

std::shared_ptr<LoadableObject> MainManifest::GetManifest(const Handler<Result>& result_call, bool force_up_version) {
    if (!result_call) throw std::invalid_argument("resul_call");
    if (!force_up_version && (GetState() == State::Loaded || GetState() == State::NotFound)) {
        result_call(known->instance);
        return nullptr;
    }
    if (known->loader) {
        known->loader->OnComplete(result_call);
        return known->loader;
    }
    if (!IsEnabledManifestLogic()) {
        known->manifest_state = State::NotFound;
        result_call(nullptr);
        return nullptr;
    }

    const auto loader = std::make_shared<LoadManifestBundle>();
    loader->OnComplete(BufferManifest)
        .OnComplete(result_call)
        .SetVersion(NextCacheVersion(force_up_version))
        .SetWaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds);
    known->manifest_state = State::Empty;
    known->loader = loader;
    loader->LoadOnZeroScene();
    return loader;
}

MainManifest::State MainManifest::GetState() {
    return known->manifest_state;
}

bool MainManifest::IsEnabledManifestLogic() {
    return BundlesManager::settings() && !BundlesManager::Uses(ManifestLogic::Disabled);
}

void MainManifest::Unload() {
    known->instance = nullptr;
    known->manifest_state = State::Unloaded;
}

void MainManifest::CallResult::Call() const {
    if (_callback) _callback(known->instance);
}

void MainManifest::BufferManifest(const Result& manifest) {
    *known = {manifest, manifest ? State::Loaded : State::NotFound, nullptr};
}

std::vector<Language> MainManifest::GetAvailableInManifes(const Result& manifest,
                                                          std::vector<std::string>* not_localized_result) {
    if (!manifest) {
        if (Device::IsDebugBuild()) {
            Log::Warning(
                "Main Asset Bundle Manifest are not found and added available languages skipped.\nAsset Bundle with "
                "main Manifest must be placed: " +
                LoadManifestBundle::GetMainManifestURL());
        }
        return {};
    }
    std::vector<Language> languages = VyrSettings::settings().localized_local_storage;
    for (const auto& [name, hash] : manifest->bundles) {
        const Language language = LanguageOfBundle(name);
        if (language == Language::None) {
            if (not_localized_result) not_localized_result->push_back(name);
        } else if (std::ranges::find(languages, language) == languages.end()) {
            languages.push_back(language);
        }
    }
    return languages;
}

void MainManifest::UpdateAvailableLanguagesList(const Result& manifest) {
    if (!manifest || !BundlesManager::Uses(ManifestLogic::CheckLanguages)) return;
    VyrSettings::settings().available_languages = GetAvailableInManifes(manifest);
}

}  // namespace dollhouse
