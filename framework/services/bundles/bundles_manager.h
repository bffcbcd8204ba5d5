#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/services/bundles/managed_bundle.h"

namespace dollhouse {

class RectTransform;

/// What the main manifest is used for; a set of flags.
enum class ManifestLogic { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };
EnumNames<ManifestLogic> NamesOf(ManifestLogic);

class BundleManifestStateExtension {
public:
    static constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
        return (static_cast<int>(current) & static_cast<int>(valid)) == static_cast<int>(valid);
    }
};

/// The content of assets/settings/AssetBundlesSettings.json.
struct BundlesSettingsData {
    static void Describe(Class<BundlesSettingsData>& type);

    ManifestLogic manifest_state = ManifestLogic::Disabled;
    /// The days between fresh copies of the manifest; 0 asks for one at every start.
    int update_manifest_delay = 7;
    bool debug_mode = false;
    bool wait_network_for_sounds = false;
    /// Takes the place of the project's storage root once that has failed.
    std::string global_bundle_storage_alernativePath;
    /// The first two are always the languages' bundle and the one that serves every language.
    std::vector<ManagedBundle> bundles = {ManagedBundle(PathInfo("main", ".locale"), true),
                                          ManagedBundle(PathInfo("main", "nonlanguage.locale"))};
};

/// The configured bundles: sets them up as the game starts, fetches ahead in the background, and reloads on request.
class BundlesManager {
public:
    static constexpr int localizedBundle = 0;
    static constexpr int nonLocalizedBundle = 1;

    /// Null while bundle storage is switched off.
    static BundlesSettingsData* settings();
    static bool Uses(ManifestLogic logic);

    static void StaticAwake();

    /// Throws std::out_of_range when there is no such bundle.
    static ManagedBundle& GetBundle(int index);
    static ManagedBundle* GetBundle(std::string_view postfix);
    static int CountBundles();

    static void LoadForNextScene(int bundleIndex, const ManagedBundle::Callback& completed);
    static void LoadAsync(int bundleIndex, const ManagedBundle::Callback& completed);

    /// Fetches a fresh manifest first.
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene();
    static void AddReloadBundlesToHiddenMenu(Ref<RectTransform> parent);

private:
    static void PrepareLoaders();
    static void ZeroSceneUnload(const std::string& unloaded);
    static void PrepareNext();
};

}  // namespace dollhouse
