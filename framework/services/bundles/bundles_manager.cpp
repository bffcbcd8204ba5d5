/*
 * Holds the bundle settings for the run and drives the bundles as a group. StaticAwake asks for
 * the main manifest, whose callback sets up each bundle and waits for the zero scene to unload;
 * from then on PrepareNext loads the bundles that want it, one after another. Reloading takes a
 * separate path: manifest, then bundles, then a transition to the scene. With storage switched off
 * the settings stay empty, and the list of bundles with them.
 */
#include "framework/services/bundles/bundles_manager.h"

#include <span>

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/bundles/main_manifest.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "framework/services/testers/hidden_information.h"

namespace dollhouse {
namespace {

struct State {
    State() {
        if (!VyrSettings::settings().asset_bundle_storage_enabled) return;
        // The defaults go in first: they are the fallback when no settings are found, they stand
        // if loading throws before the assignment, and the debug line below needs a value.
        settings.emplace();
        Guarded([this] { settings = LoadSettings<BundlesSettingsData>("AssetBundlesSettings").value_or(*settings); });
        VyrDebugExtensions::SetEnabled(VyrDebug::AssetBundles, settings->debug_mode);
    }

    std::optional<BundlesSettingsData> settings;
    // The next bundle for PrepareNext to look at; it only moves forward, so each bundle is
    // considered once in a run.
    int prepareNowIndex = 0;
};

RunLocal<State> state;

std::span<ManagedBundle> Bundles() {
    // A view of the stored bundles, not a copy, so changes made through it last. Without settings
    // it is empty and loops over it do nothing.
    return state->settings ? std::span(state->settings->bundles) : std::span<ManagedBundle>();
}

}  // namespace

EnumNames<ManifestLogic> NamesOf(ManifestLogic) {
    using enum ManifestLogic;
    return {{"Disabled", Disabled},
            {"CheckLanguages", CheckLanguages},
            {"CheckHashVersion", CheckHashVersion},
            {"CheckAll", CheckAll}};
}

void BundlesSettingsData::Describe(Class<BundlesSettingsData>& type) {
    type.Field("manifest_state", &BundlesSettingsData::manifest_state)
        .Field("update_manifest_delay", &BundlesSettingsData::update_manifest_delay)
        .Field("debug_mode", &BundlesSettingsData::debug_mode)
        .Field("wait_network_for_sounds", &BundlesSettingsData::wait_network_for_sounds)
        .Field("global_bundle_storage_alernativePath", &BundlesSettingsData::global_bundle_storage_alernativePath)
        .Field("bundles", &BundlesSettingsData::bundles);
}

BundlesSettingsData* BundlesManager::settings() {
    return state->settings ? &*state->settings : nullptr;
}

bool BundlesManager::Uses(ManifestLogic logic) {
    // All the asked flags must be set: CheckAll (6) satisfies CheckHashVersion (4), but
    // CheckLanguages (2) does not satisfy CheckAll, since 2 & 6 is 2.
    return settings() && BundleManifestStateExtension::HasState(settings()->manifest_state, logic);
}

void BundlesManager::StaticAwake() {
    AwakeStatic::Done(typeid(BundlesManager));
    if (VyrSettings::AllowedAssetBundles()) MainManifest::GetManifest(PrepareLoaders, false);
}

ManagedBundle& BundlesManager::GetBundle(int index) {
    // With two bundles, 0 and 1 pass while -1 and 2 throw. While storage is switched off the count
    // is 0, so every index throws.
    if (index < 0 || index >= CountBundles()) throw std::out_of_range("No bundle " + std::to_string(index));
    return Bundles()[index];
}

ManagedBundle* BundlesManager::GetBundle(std::string_view postfix) {
    for (ManagedBundle& bundle : Bundles()) {
        // Compares the whole postfix, so ".locale" does not find "nonlanguage.locale"; among equal
        // ones the first wins.
        if (bundle.path.postfix == postfix) return &bundle;
    }
    return nullptr;
}

int BundlesManager::CountBundles() {
    return static_cast<int>(Bundles().size());
}

void BundlesManager::LoadForNextScene(int bundleIndex, const ManagedBundle::Callback& completed) {
    // The callback is attached before the load starts, so even a load that ends at once reports to
    // it.
    GetBundle(bundleIndex).OnNextLoad(completed).LoadForNextScene();
}

void BundlesManager::LoadAsync(int bundleIndex, const ManagedBundle::Callback& completed) {
    GetBundle(bundleIndex).OnNextLoad(completed).LoadAsync();
}

void BundlesManager::UpdateAndReloadAllBundles() {
    MainManifest::GetManifest(MainManifest::UpdateAvailableLanguagesList, true);
    MainManifest::GetManifest(
        [](const MainManifest::Result& manifest) {
            // Without a manifest nothing is reloaded, and the player stays in the present scene
            // with the present bundles.
            if (manifest) ReloadAllBundlesAndScene();
        },
        false);
}

void BundlesManager::ReloadAllBundlesAndScene() {
    for (ManagedBundle& bundle : Bundles()) bundle.Reload();
    // The testers' window stands in a scene made at run time, which cannot be loaded again; the transition that
    // reloads the bundles then closes the window and goes back to the scene it was opened from.
    std::string scene = SceneLoaderBase::GetCurrentSceneName();
    if (!SceneManager::Exists(scene)) scene = HiddenInformation::LeaveWindow();
    if (!scene.empty()) SceneLoaderBase::SwitchToScene(scene, -1);
}

void BundlesManager::AddReloadBundlesToHiddenMenu(Ref<RectTransform> parent) {
    CanvasConstructor::AddButton(parent, "Update bundles", UpdateAndReloadAllBundles);
}

void BundlesManager::PrepareLoaders() {
    for (ManagedBundle& bundle : Bundles()) bundle.InitDependentLogic();
    SceneManager::OnSceneUnloaded().Add(ZeroSceneUnload);
}

void BundlesManager::ZeroSceneUnload(const std::string& unloaded) {
    if (unloaded != SceneLoaderBase::zero_scene) return;
    // Unsubscribes before starting, so leaving the zero scene again later does not start a second
    // chain of loads.
    SceneManager::OnSceneUnloaded().Remove(ZeroSceneUnload);
    PrepareNext();
}

void BundlesManager::PrepareNext() {
    while (state->prepareNowIndex < CountBundles()) {
        // The index moves on before the load starts, because the load's completion calls this
        // method again. If only bundles 0 and 2 of three need loading, the first call loads 0, its
        // completion skips 1 and loads 2, and the last completion finds index 3 and ends.
        const int index = state->prepareNowIndex++;
        if (GetBundle(index).IsNeedPrepareLoad()) return LoadAsync(index, PrepareNext);
    }
}

}  // namespace dollhouse
