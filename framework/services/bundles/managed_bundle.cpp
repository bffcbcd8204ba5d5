#include "framework/services/bundles/managed_bundle.h"

#include "engine/assets/class.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "framework/core/const_settings.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/main_manifest.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {
namespace {

void Note(std::string_view message) {
    VyrDebugExtensions::Log(VyrDebug::AssetBundles, message);
}

bool NoteCached(bool cached) {
    Note("Cached " + BoolText(cached));
    return cached;
}

}  // namespace

void ManagedBundle::Describe(Class<ManagedBundle>& type) {
    type.Field("path", &ManagedBundle::path)
        .Field("versionFolder", &ManagedBundle::versionFolder)
        .Field("allowRestartAfterErrorAttemts", &ManagedBundle::allowRestartAfterErrorAttemts)
        .Field("dependentScenesArray", &ManagedBundle::dependentScenesArray)
        .Field("dependentAllScenes", &ManagedBundle::dependentAllScenes)
        .Field("localized", &ManagedBundle::localized)
        .Field("awakePrepare", &ManagedBundle::awakePrepare)
        .Field("unloadOnOtherScenes", &ManagedBundle::unloadOnOtherScenes);
}

ManagedBundle::NameInputs ManagedBundle::CurrentNameInputs() const {
    if (loader) return {.loaderAddress = loader->identifier()};
    const VyrSettingsData& settings = VyrSettings::settings();
    return {.language = localized ? LocalizationManager::GetLanguage() : Language::None,
            .path = path,
            .versionFolder = versionFolder,
            .storagePath = settings.global_bundle_storage_path,
            .assetsVersionFolder = settings.global_assets_version_folder(),
            .localStorage = settings.localized_local_storage,
            .platform = Device::GetPlatform(),
            .assetDirs = Application::Options().assetDirs};
}

std::string ManagedBundle::name() const {
    // Asked at every scene change, and more than once on each.
    if (NameInputs inputs = CurrentNameInputs(); inputs != nameInputs) {
        // As in the bundle's location, where the language is written in small letters.
        madeName = AssetBundle::NameIn(loader ? loader->identifier() : ToString());
        nameInputs = std::move(inputs);
    }
    return madeName;
}

std::string ManagedBundle::GetURL(Language lang) const {
    if (versionFolder == globalVersionFolder) return path.Path(lang);
    return path.Path(lang, PathInfo::GetPlatformFolderName(), versionFolder);
}

std::string ManagedBundle::ToString() const {
    return GetURL(localized ? LocalizationManager::GetLanguage() : Language::None);
}

LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
    if (!loader) {
        loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
        InitHash();
    } else if (!url.empty()) {
        loader->SetURL(url);
        InitHash();
    }
    return loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
}

void ManagedBundle::InitHash() {
    if (BundlesManager::Uses(ManifestLogic::CheckHashVersion)) {
        MainManifest::GetManifest([this](const MainManifest::Result& manifest) { SetHash(manifest); }, false);
    } else if (versionFolder == globalVersionFolder) {
        loader->SetGlobalVersion();
    } else {
        loader->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
    }
}

ManagedBundle& ManagedBundle::SetHash(Hash128 hash) {
    PrepareLoader().SetHash(hash);
    return *this;
}

void ManagedBundle::SetHash(const std::shared_ptr<AssetBundleManifest>& manifest) {
    if (manifest && loader) loader->SetHash(manifest->GetAssetBundleHash(name()));
}

bool ManagedBundle::IsCached() {
    return NoteCached(PrepareLoader().IsCached());
}

bool ManagedBundle::IsCached(Language target, const Hash128& hash) const {
    return NoteCached(BundleCache::IsVersionCached(GetURL(target), hash));
}

ManagedBundle& ManagedBundle::OnNextLoad(const Callback& callback) {
    PrepareLoader().OnComplete(callback);
    return *this;
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const Callback& callback) {
    if (loader) loader->OnLoadDone.Remove(callback);
    return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(const Callback& callback) {
    eachLoad.Add(callback);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
    PrepareLoader().AllowRestartAfterError(attempts);
    return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
    PrepareLoader().AllowUpdateApp(allow);
    return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait_connection) {
    PrepareLoader().SetWaitNetworkReachable(wait_connection);
    return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Language target) {
    PrepareLoader(GetURL(target));
    return *this;
}

bool ManagedBundle::PrepareLoadAction() {
    if (bundle && bundle->Name() == name()) {
        Note("Already loaded bundle: " + name());
        // A loader that is kept would show no progress for ever.
        if (const auto needless = std::exchange(loader, nullptr)) {
            needless->OnLoadDone.Raise(bundle);
            needless->Dispose();
        }
        return false;
    }
    // Last, so that the other receivers have the bundle before its predecessor goes.
    const Callback takeOver(this, &ManagedBundle::OnBundleLoaded);
    UnsubscribeNextLoad(takeOver).OnNextLoad(takeOver);
    return true;
}

void ManagedBundle::OnBundleLoaded(const LoadAssetBundle::Result& loaded) {
    if (!loaded) return Note("OnBundleLoaded is Null");
    Release(false);
    bundle = loaded;
    eachLoad.Raise(loaded);
    loader.reset();
    Note("Loaded in memory " + loaded->Name());
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
    if (!bundle && loader && loader->isDone()) AbortLoad();
    Note("State: " + BoolText(PrepareLoader().isDone()));
    if (PrepareLoadAction()) {
        Note("Init load for next scene bundle: " + name());
        loader->LoadForNextScene();
    }
    return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
    if (PrepareLoadAction()) {
        Note("Init Async load bundle: " + name());
        loader->LoadAsync();
    }
    return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
    if (PrepareLoadAction()) {
        Note("Init Zero scene load bundle: " + name());
        // A cached bundle may arrive, and its loader be dropped, within the call.
        std::shared_ptr(loader)->LoadOnZeroScene();
    }
    return *this;
}

void ManagedBundle::AbortLoad() {
    if (const auto aborted = std::exchange(loader, nullptr)) aborted->Dispose();
}

void ManagedBundle::Release(bool stillNeeded) {
    if (!bundle) return;
    Note("Unload from memory " + bundle->Name());
    if (stillNeeded) {
        VyrDebugExtensions::Error(VyrDebug::AssetBundles,
                                  bundle->Name() +
                                      " is dependent all scenes but you call unload Bundle. You must Load again for "
                                      "use Assets from Bundle");
    }
    std::exchange(bundle, nullptr)->Unload();
}

void ManagedBundle::Reload() {
    if (!bundle) return;
    Release(false);
    LoadForNextScene();
}

void ManagedBundle::Dispose() {
    AbortLoad();
    Unload();
}

bool ManagedBundle::IsNeedPrepareLoad() {
    if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
    return !unloadOnOtherScenes || dependentScenesArray.empty() || !IsCached();
}

void ManagedBundle::InitDependentLogic() {
    if (dependentAllScenes) {
        LoadForNextScene();
    } else if (!dependentScenesArray.empty()) {
        SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer>(std::shared_ptr<void>(), this));
        if (ScenesList().contains(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
    }
}

OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
    Note("Check '" + name() + "'bundle dependencies for scene " + target_scene);
    if (current_scene == target_scene) return OfferReply::Skipped;
    const bool needed = ScenesList().contains(target_scene);
    if (isLoaded() && unloadOnOtherScenes && !needed) Unload();
    if (!isLoaded() && needed) LoadForNextScene();
    return OfferReply::Skipped;
}

}  // namespace dollhouse
