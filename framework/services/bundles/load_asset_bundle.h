#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/bundles/bundle_request.h"
#include "framework/core/multicast_event.h"
#include "framework/services/scenes/loadable.h"

namespace dollhouse {

class WarningPanel;

/// Opens one bundle from a local path, or gets it from an HTTPS address by way of the cache, trying again after
/// failures. Its receivers get the bundle, or null when the load ends without one.
class LoadAssetBundle : public LoadableObject {
public:
    using Result = std::shared_ptr<AssetBundle>;

    static constexpr const char* analyticsTable = "asset_bundle";
    static constexpr int DefaultAttempts = 3;

    explicit LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}

    /// Once true, it holds for the rest of the run.
    static bool isUsingAlternativeServer();

    std::string bundle_url() const { return identifier(); }

    LoadAssetBundle& OnComplete(const Handler<Result>& callback);
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetVersion(std::uint32_t version) { return SetHash(Hash128::FromVersion(version)); }
    LoadAssetBundle& SetHash(Hash128 hash);
    LoadAssetBundle& SetWaitNetworkReachable(bool is_wait_connection);
    /// Whether a server that has no bundles for this version stops the game with a request to update it.
    LoadAssetBundle& AllowUpdateApp(bool allow);
    LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? DefaultAttempts : 0); }
    LoadAssetBundle& AllowRestartAfterError(int attempts);
    /// These two let the loader run again.
    LoadAssetBundle& SetURL(std::string url);
    void Reset();

    bool IsCached() const;
    void ClearAllCachedVersions() const;

    float progress() const override;
    void Dispose() override;
    /// Opens the identifier as a local file, at once.
    virtual Result Load();
    void BreakLoad(const Result& result);

    bool StillWaitReachable() const { return allow_wait_connection && !isDone(); }
    bool StillShowDialog() const;
    void HandleWaitServerConnection(bool isShow);

    Hash128 bundle_hash;
    MulticastEvent<Result> OnLoadDone;

protected:
    Routine GetInstruction() override;

private:
    /// What follows a request.
    enum class Next { Finish, RepeatNow, RepeatLater, AskForUpdate };

    std::string AlternativeUrl() const;
    /// Ends with the request, or drops it when it stalls.
    Routine Watch();
    Next Conclude();
    Next ConcludeCutShort();
    Next Fail(std::string error);
    bool IsBreakOnError(std::string error_message);
    void HandleNotReachableMessage();
    void OnLoadDoneReturn(const Result& result);

    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int allowed_attempts = DefaultAttempts;
    int attempts_left = DefaultAttempts;
    std::string last_error;
    bool cached_version = false;
    Result loaddedBundle;
    std::optional<BundleRequest> load_operation;
    Ref<WarningPanel> network_panel;
    Ref<WarningPanel> server_panel;
};

}  // namespace dollhouse
