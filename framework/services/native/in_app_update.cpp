/*
 * Makes a scene transition wait while the store checks for a newer version. Init hands the loader
 * a loadable, whose routine asks the platform and then waits frame by frame until Dispose marks it
 * done. The plug-in's reports reach the loadable through a listener, so progress is kept in
 * atomics and the progress text behind a mutex.
 */
#include "framework/services/native/in_app_update.h"

#include "engine/device/device.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "platform/android/bridge.h"
#include "platform/android/store_plugins.h"

namespace dollhouse {

void InAppUpdate::Init() {
    if (Device::GetPlatform() != Platform::Android) return;
    SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>(std::make_unique<InAppUpdateAndroid>()));
}

void InAppUpdateAndroid::CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) {
    const JavaRef listener = JavaObject::Create("com.varuzazuzo.appupdate.AppUpdateListener");
    // The handlers share ownership of the loadable, so it lives as long as they do. Of the three
    // reports only onSkippedAppUpdate ends the wait; the others update the progress.
    listener->Method("onSkippedAppUpdate", [loadable] { loadable->Dispose(); })
        .Method("onBeginLoadAppUpdate", [loadable](std::int64_t total) { loadable->BeginDownload(total); })
        .Method("onLoadProgressAppUpdated", [loadable](std::int64_t loaded) { loadable->SetDownloaded(loaded); });
    AndroidBridge::FindClass(UpdateBridgeClass)->Call("check", listener);
}

// Taken by value, so the coroutine itself keeps the loadable alive between frames.
Routine InAppUpdateLoadable::Check(std::shared_ptr<InAppUpdateLoadable> self) {
    try {
        // Moving the platform out means it is asked at most once: a second run finds null and just
        // waits.
        if (const auto checker = std::move(self->platform); checker && !self->isDone()) checker->CheckForUpdates(self);
    } catch (const std::exception& e) {
        VyrDebugExtensions::Exception(VyrDebug::SceneLoader, "Check app version", e);
        // Without this a failed check would hold up the transition for good.
        self->Dispose();
    }
    while (!self->isDone()) co_await NextFrame();
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
    const std::lock_guard lock(_textMutex);
    return progressString;
}

void InAppUpdateLoadable::BeginDownload(std::int64_t total) {
    totalBytes = total;
    _progress = 0;
}

void InAppUpdateLoadable::SetDownloaded(std::int64_t loaded) {
    // Read once, so that the fraction and the text use the same total. With 50 of 200 bytes the
    // progress is 0.25; a total of zero gives 0.
    const std::int64_t total = totalBytes;
    _progress = total > 0 ? static_cast<float>(static_cast<double>(loaded) / static_cast<double>(total)) : 0;
    const std::lock_guard lock(_textMutex);
    progressString = LoadableObject::BytesToString(loaded, total);
}

}  // namespace dollhouse
