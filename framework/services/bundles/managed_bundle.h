#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/services/bundles/load_asset_bundle.h"
#include "framework/services/scenes/path_info.h"

namespace dollhouse {

/// One configured bundle: where it is, and when it is loaded, kept and unloaded. As an offer it has transitions load
/// it for the scenes that need it; it must then stay where it is for the rest of the run.
class ManagedBundle final : public ISceneOffer {
public:
    using Callback = Handler<LoadAssetBundle::Result>;

    /// As a version folder, it stands for the project's own.
    static constexpr std::string_view globalVersionFolder = "gvf";

    static void Describe(Class<ManagedBundle>& type);

    ManagedBundle() = default;
    explicit ManagedBundle(PathInfo path, bool localized = false) : path(std::move(path)), localized(localized) {}

    const std::shared_ptr<AssetBundle>& loadedBundle() const { return bundle; }
    bool isLoaded() const { return bundle != nullptr; }
    float progress() const { return loader ? loader->progress() : isLoaded() ? 1 : 0; }
    std::string name() const;
    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
    bool isInfinityAttemptsRestartAfterError() const {
        return allowRestartAfterErrorAttemts == std::numeric_limits<int>::max();
    }

    std::string GetURL(Language lang) const;
    /// The location for the current language.
    std::string ToString() const;
    bool operator==(const ManagedBundle& other) const { return path == other.path; }
    std::size_t GetHashCode() const { return path.GetHashCode(); }

    /// The current loader, made if there is none and turned to `url` if one is given.
    LoadAssetBundle& PrepareLoader(const std::string& url = "");
    LoadableObject& GetLoader() { return PrepareLoader(); }
    Hash128 GetHash() { return PrepareLoader().bundle_hash; }
    ManagedBundle& SetHash(Hash128 hash);
    void SetHash(const std::shared_ptr<AssetBundleManifest>& manifest);
    bool IsCached();
    bool IsCached(Language target, const Hash128& hash) const;

    ManagedBundle& OnNextLoad(const Callback& callback);
    ManagedBundle& OnComplete(const Callback& callback) { return OnNextLoad(callback); }
    ManagedBundle& UnsubscribeNextLoad(const Callback& callback);
    ManagedBundle& Unsubscripted(const Callback& callback) { return UnsubscribeNextLoad(callback); }
    ManagedBundle& OnEachLoad(const Callback& callback);
    /// Holds only until the loader is next prepared.
    ManagedBundle& AllowRestartAfterError(int attempts);
    ManagedBundle& AllowRestartAfterError(bool allow) {
        return AllowRestartAfterError(allow ? LoadAssetBundle::DefaultAttempts : 0);
    }
    ManagedBundle& AllowUpdateApp(bool allow);
    ManagedBundle& WaitNetworkReachable(bool wait_connection);
    ManagedBundle& SetTargetLang(Language target);

    ManagedBundle& LoadForNextScene();
    ManagedBundle& LoadAsync();
    ManagedBundle& LoadOnZeroScene();
    void AbortLoad();
    /// What was taken from the bundle lives on for as long as anything refers to it.
    void Unload() { Release(dependentAllScenes); }
    /// Unloads a loaded bundle and queues it for the next transition.
    void Reload();
    void Dispose();

    /// Whether it is to be fetched in the background once the first scene is up.
    bool IsNeedPrepareLoad();
    void InitDependentLogic();

    template <class T>
    bool TryLoadAsset(const std::string& name, std::shared_ptr<T>& result) const {
        result = bundle ? bundle->LoadAsset<T>(name) : nullptr;
        return result != nullptr;
    }

    bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
    bool IsValid() override { return true; }
    int priority() const override { return 500; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneNames ScenesList() const override { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }
    std::string OfferScene() const override { return name(); }

    PathInfo path;
    std::string versionFolder{globalVersionFolder};
    int allowRestartAfterErrorAttemts = LoadAssetBundle::DefaultAttempts;
    std::vector<std::string> dependentScenesArray;
    bool dependentAllScenes = false;
    /// There is one for each language.
    bool localized = false;
    bool awakePrepare = false;
    bool unloadOnOtherScenes = false;

private:
    /// What `name` is made of. Making the name probes the file system, so it is made again only when these change.
    struct NameInputs {
        std::optional<std::string> loaderAddress;
        Language language = Language::None;
        PathInfo path;
        std::string versionFolder;
        std::string storagePath;
        std::string assetsVersionFolder;
        std::vector<Language> localStorage;
        Platform platform{};
        std::vector<std::string> assetDirs;

        bool operator==(const NameInputs&) const = default;
    };
    NameInputs CurrentNameInputs() const;

    void InitHash();
    /// Answers whether there is anything to load.
    bool PrepareLoadAction();
    void OnBundleLoaded(const LoadAssetBundle::Result& loaded);
    void Release(bool stillNeeded);

    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<LoadAssetBundle> loader;
    MulticastEvent<LoadAssetBundle::Result> eachLoad;
    mutable std::optional<NameInputs> nameInputs;
    mutable std::string madeName;
};

}  // namespace dollhouse
