/*
 * Fetches one bundle, from a local file or from a server through the bundle cache, and hands the
 * result to the OnComplete handlers. GetInstruction is the asynchronous path: it waits for a
 * network if allowed, then repeats a cycle in which Watch follows the request and Conclude turns
 * its outcome into the next step. Failures draw on a common count of attempts, and a final one
 * delivers a null bundle through BreakLoad. Load is the blocking alternative for local files. The
 * choice of the alternative server is shared by all loaders, so one loader's switch affects the
 * others.
 */
#include "framework/services/bundles/load_asset_bundle.h"

#include <fmt/format.h>

#include "engine/bundles/bundle_cache.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/ui/service_message.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/network/wait_allow_internet.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {
namespace {

constexpr float RequestTimeout = 30;
// Counted from the last change in progress, not from the start, so Watch does not drop a slow
// download that keeps moving.
constexpr float StallTimeout = 35;
constexpr float RestartDelay = 3;

// Nothing here sets it back, so once switched, later requests in the run go to the alternative
// root.
RunLocal<bool> alternativeServer;

void Note(std::string_view message) {
    VyrDebugExtensions::Log(VyrDebug::AssetBundles, message);
}

void Complain(std::string_view message) {
    VyrDebugExtensions::Error(VyrDebug::AssetBundles, message);
}

void Report(std::string value) {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadAssetBundle::analyticsTable, std::move(value));
}

bool IsOnline() {
    return Device::GetReachability() != Reachability::None;
}

/// Empty unless the settings name one that is reached over HTTPS.
std::string AlternativeRoot() {
    const BundlesSettingsData* settings = BundlesManager::settings();
    const std::string root = settings ? settings->global_bundle_storage_alernativePath : "";
    return root.starts_with("https://") ? root : "";
}

void UseAlternativeServer() {
    *alternativeServer = true;
    Complain("Change server from: " + VyrSettings::settings().global_bundle_storage_path + " to: " + AlternativeRoot());
    Report("Change server");
}

// Clears the caller's reference as well, because the code that opens a panel takes a set reference
// to mean that one is already shown.
void Close(Ref<WarningPanel>& panel) {
    if (panel) panel->HideMessage();
    panel = {};
}

}  // namespace

bool LoadAssetBundle::isUsingAlternativeServer() {
    return *alternativeServer;
}

LoadAssetBundle& LoadAssetBundle::OnComplete(const Handler<Result>& callback) {
    OnLoadDone.Add(callback);
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
    return SetVersion(VyrSettings::settings().global_assets_version());
}

LoadAssetBundle& LoadAssetBundle::SetHash(Hash128 hash) {
    bundle_hash = hash;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool is_wait_connection) {
    allow_wait_connection = is_wait_connection;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
    allow_update_app_dialogue = allow;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
    allowed_attempts = attempts;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
    SetIdentifier(std::move(url));
    // Clears the done state, so the same loader can be started again for another address.
    Reset();
    return *this;
}

void LoadAssetBundle::Reset() {
    SetIsDone(false);
    loadPrepared = false;
}

bool LoadAssetBundle::IsCached() const {
    return BundleCache::IsVersionCached(identifier(), bundle_hash);
}

void LoadAssetBundle::ClearAllCachedVersions() const {
    BundleCache::ClearAllCachedVersions(identifier());
}

float LoadAssetBundle::progress() const {
    // Completion is asked about first, so a finished loader gives 1 even if its result was null.
    // Between two attempts there is no operation and the value falls back to 0.
    return isDone() ? 1 : load_operation ? load_operation->Progress() : 0;
}

void LoadAssetBundle::Dispose() {
    LoadableObject::Dispose();
    OnLoadDone = {};
}

LoadAssetBundle::Result LoadAssetBundle::Load() {
    loadPrepared = true;
    Result bundle = AssetBundle::LoadFromFile(identifier());
    OnLoadDone.Raise(bundle);
    // Drops the handlers after they have been told, so they must be added again before another
    // load. The caller still gets the bundle as the return value.
    Dispose();
    return bundle;
}

void LoadAssetBundle::BreakLoad(const Result& result) {
    // The messages are closed before the handlers run, so a handler that opens its own is not
    // affected by this clean-up.
    ServiceMessage::Hide();
    Close(network_panel);
    OnLoadDoneReturn(result);
}

bool LoadAssetBundle::StillShowDialog() const {
    return loadMode() == Mode::LoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) {
    if (!isShow) {
        Close(server_panel);
    } else if (!server_panel) {
        server_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
    }
}

Routine LoadAssetBundle::GetInstruction() {
    // A hash given through SetHash before the start is kept; otherwise the project's global
    // version stands in for it.
    if (!bundle_hash.IsValid()) SetGlobalVersion();
    if (!IsValidURL()) {
        Note("Start Local load: " + identifier());
        co_await NextFrame();
        // The loader may have been finished during the frame just waited, and the handlers must
        // not be called a second time.
        if (!isDone()) OnLoadDoneReturn(AssetBundle::LoadFromFile(identifier()));
        co_return;
    }

    attempts_left = allowed_attempts;
    // Decided once for all attempts: a cached bundle skips the network wait, the unreachable
    // message and the analytics reports of start and success.
    cached_version = IsCached();
    Note("Start Load: " + identifier() + " Cached: " + BoolText(cached_version));
    if (!cached_version) {
        Note("Is Cached: " + identifier() + " Cached: " + BoolText(cached_version));
        if (allow_wait_connection) {
            Routine network = NetworkReachabilityHandler::WaitAllowLoading([this] { return StillWaitReachable(); },
                                                                           [this] { return StillShowDialog(); });
            co_await std::move(network);
        } else if (!IsOnline()) {
            Note("Skip Load: " + identifier() + " Not Reachable network");
            BreakLoad(nullptr);
            co_return;
        }
        Report("Started");
    }

    for (Next next = Next::RepeatNow; next != Next::Finish && !isDone();) {
        // The server is chosen anew for each attempt, so a switch made in Conclude, or by another
        // loader, takes effect on the next pass.
        load_operation.emplace(*alternativeServer ? AlternativeUrl() : identifier(), bundle_hash, RequestTimeout);
        co_await Watch();
        next = isDone() ? Next::Finish : Conclude();
        // Conclude reads the request, so it is released only afterwards, and before any pause, so
        // that no old request is held while waiting.
        load_operation.reset();
        if (next == Next::RepeatLater) co_await WaitSeconds(RestartDelay);
        // Only the warning's own button leads on from here.
        while (next == Next::AskForUpdate) co_await NextFrame();
    }
    // Covers a loader that was marked done from elsewhere, where BreakLoad did not close the
    // panel.
    Close(network_panel);
}

std::string LoadAssetBundle::AlternativeUrl() const {
    // Swaps only the root and keeps the rest of the address; an identifier that does not contain
    // the main root comes back unchanged.
    return ReplaceAll(identifier(), VyrSettings::settings().global_bundle_storage_path, AlternativeRoot());
}

Routine LoadAssetBundle::Watch() {
    float lastProgress = 0;
    double abortTime = Time::RealNow() + StallTimeout;
    while (!load_operation->IsDone() && !isDone()) {
        if (load_operation->Progress() != lastProgress) {
            lastProgress = load_operation->Progress();
            // Any change restarts the clock: if progress last moved at second 100, the request is
            // given up after second 135.
            abortTime = Time::RealNow() + StallTimeout;
        } else if (Time::RealNow() > abortTime) {
            // The empty operation is the signal for a timeout; Conclude tests for it before
            // touching the request.
            load_operation.reset();
            co_return;
        }
        if (!cached_version) HandleNotReachableMessage();
        co_await NextFrame();
        // The length may be unknown at first, so it is read each frame until it is not 0. It
        // serves the message about a bundle that was cut short.
        if (content_length == 0) content_length = load_operation->ContentLength();
    }
}

LoadAssetBundle::Next LoadAssetBundle::Conclude() {
    if (!load_operation) return Fail("Timeout");
    BundleRequest& request = *load_operation;
    const std::string code = fmt::format("|Code:{}", request.Status());

    // Tested before the general error, because a missing file ends the load or asks for an update;
    // it neither uses up attempts nor changes the server.
    if (request.Status() == 404) {
        if (!allow_update_app_dialogue || !Device::IsMobile()) {
            BreakLoad(nullptr);
            return Next::Finish;
        }
        ServiceMessage::Hide();
        Report("Not found " + request.Url());
        WarningPanel::ShowUpdateApplication();
        return Next::AskForUpdate;
    }
    if (request.WasCutShort()) return ConcludeCutShort();
    if (!request.Error().empty()) {
        // The first error with an unused alternative switches servers at once and costs no
        // attempt. With none configured, or when already on it, the error counts as a failure.
        if (AlternativeRoot().empty() || *alternativeServer) return Fail(request.Error() + code);
        UseAlternativeServer();
        return Next::RepeatNow;
    }

    Note("Complete: " + request.Url() + " Cached: " + BoolText(cached_version));
    loaddedBundle = request.GetBundle();
    if (!loaddedBundle) return Fail("Bundle is Null" + code);
    if (!cached_version) {
        Report("Done");
        // Other versions are cleared only once the new bundle is in hand, so a failed download
        // leaves them in the cache.
        PathInfo::ClearOtherCachedVersions(identifier(), bundle_hash);
    }
    BreakLoad(loaddedBundle);
    return Next::Finish;
}

LoadAssetBundle::Next LoadAssetBundle::ConcludeCutShort() {
    // The answer came to its end, only shorter than announced.
    Note("Complete: " + load_operation->Url() + " Cached: " + BoolText(cached_version));
    Report("Not fully downloaded");
    Note(fmt::format("Bundle was loaded not fully: {}:{}/{}", load_operation->Url(), load_operation->ReceivedBytes(),
                     content_length));
    // Removes the short copy from the cache so that the repeat does not pick it up.
    ClearAllCachedVersions();
    // Tests before it subtracts: with 2 attempts left, two short answers are repeated and the
    // third ends the load. Fail draws on the same count.
    if (attempts_left-- > 0) return Next::RepeatNow;
    // A server that always cuts the bundle short would otherwise be asked for ever; it fails as any other failure.
    Complain("Load error: Not fully downloaded. URL: " + identifier());
    BreakLoad(nullptr);
    return Next::Finish;
}

LoadAssetBundle::Next LoadAssetBundle::Fail(std::string error) {
    if (IsBreakOnError(std::move(error))) return Next::Finish;
    // A loader that does not wait for a phone's network gives up twice as fast.
    const bool patient = allow_wait_connection && Device::IsMobile();
    // The second call takes another attempt, and since the error now equals last_error it is not
    // reported again. Starting from 4 attempts, an impatient loader goes to 2, then 0, and ends at
    // the third failure; a patient one ends at the fifth.
    return !patient && IsBreakOnError(last_error) ? Next::Finish : Next::RepeatLater;
}

bool LoadAssetBundle::IsBreakOnError(std::string error_message) {
    if (error_message.empty()) error_message = "Skip on lost connection";
    Complain("Load error: " + error_message + ". URL: " + identifier());
    // The same error several times in a row reaches analytics once, though each is still logged.
    if (error_message != last_error) Report(error_message);
    // With no attempts allowed, the very first failure ends the load.
    if (attempts_left <= 0) {
        BreakLoad(nullptr);
        return true;
    }
    Note(fmt::format("Attempts left:{}", --attempts_left));
    last_error = std::move(error_message);
    return false;
}

void LoadAssetBundle::HandleNotReachableMessage() {
    // Once a failure has been recorded this method leaves the panel as it is; BreakLoad or the end
    // of GetInstruction closes it.
    if (!last_error.empty()) return;
    if (!SceneLoaderBase::IsLoadingLevel() || IsOnline()) {
        Close(network_panel);
    } else if (!network_panel) {
        network_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
    }
}

void LoadAssetBundle::OnLoadDoneReturn(const Result& result) {
    // A null result is delivered like any other, so handlers must expect it. The complaint below
    // is for a result that nobody receives.
    if (OnLoadDone.Count() > 0) {
        OnLoadDone.Raise(result);
        return;
    }
    Complain("Load '" + (result ? result->Name() : "") +
             "' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
             "recommended to manage the downloaded AssetBundles for free resources.");
}

}  // namespace dollhouse
