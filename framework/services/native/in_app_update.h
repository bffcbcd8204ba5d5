#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "framework/services/scenes/loadable.h"

namespace dollhouse {

class InAppUpdateLoadable;

class InAppUpdate {
public:
    class IPlatform {
    public:
        virtual ~IPlatform() = default;
        virtual void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) = 0;
    };

    /// On Android, has the first transition wait for the store's check for a newer version.
    static void Init();
};

class InAppUpdateAndroid final : public InAppUpdate::IPlatform {
public:
    void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) override;
};

/// The wait for an update check. The platform may report to it from any thread.
class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    explicit InAppUpdateLoadable(std::unique_ptr<InAppUpdate::IPlatform> checker) : platform(std::move(checker)) {}

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !isUpdateInProgress; }
    float progress() const override { return _progress; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override { return Check(shared_from_this()); }
    void Dispose() override { isUpdateInProgress = false; }

    void BeginDownload(std::int64_t total);
    void SetDownloaded(std::int64_t loaded);

private:
    static Routine Check(std::shared_ptr<InAppUpdateLoadable> self);

    /// Main thread only; let go as soon as it has been asked.
    std::unique_ptr<InAppUpdate::IPlatform> platform;
    std::atomic<bool> isUpdateInProgress = true;
    std::atomic<std::int64_t> totalBytes = 0;
    std::atomic<float> _progress = 0;
    mutable std::mutex _textMutex;
    std::string progressString = "...";
};

}  // namespace dollhouse
