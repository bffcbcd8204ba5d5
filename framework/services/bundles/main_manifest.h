#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/language.h"
#include "framework/services/bundles/load_asset_bundle.h"

namespace dollhouse {

/// Loads the bundle that holds the manifest, once and without asking for an update.
class LoadManifestBundle final : public LoadAssetBundle {
public:
    using Manifest = std::shared_ptr<AssetBundleManifest>;

    static std::string GetMainManifestURL();

    explicit LoadManifestBundle(std::string manifest_url = GetMainManifestURL());

    LoadManifestBundle& OnComplete(const Handler<Manifest>& callback);

    MulticastEvent<Manifest> OnLoadDone;

private:
    void OnBundleLoadDone(const Result& bundle);
};

/// The list of the server's bundles. Its cached copy serves, offline too, until a fresh one is due.
class MainManifest {
public:
    using Result = LoadManifestBundle::Manifest;

    enum class State : std::uint8_t { Empty, Unloaded, Loaded, NotFound };

    static constexpr std::string_view timeCheckManifestPref = "MainManifestLastTime";
    static constexpr std::string_view lastManifestCachePref = "MainManifestCacheVersion";

    /// One manifest callback, kept to be called later with whatever manifest is buffered then.
    class CallResult {
    public:
        explicit CallResult(Handler<Result> callback) : _callback(std::move(callback)) {}
        void Call() const;

    private:
        Handler<Result> _callback;
    };

    /// Calls back with the manifest, or with null when there is none. Answers the loader, unless it called at once.
    static std::shared_ptr<LoadableObject> GetManifest(const Handler<Result>& result_call, bool force_up_version);
    static State GetState();
    static bool IsEnabledManifestLogic();
    static void Unload();
    static void BufferManifest(const Result& manifest);

    /// The languages that ship inside the application, then those with a bundle. Empty without a manifest.
    static std::vector<Language> GetAvailableInManifes(const Result& manifest,
                                                       std::vector<std::string>* not_localized_result = nullptr);
    static void UpdateAvailableLanguagesList(const Result& manifest);
};

}  // namespace dollhouse
