#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/services/analytics/remote_config.h"

namespace dollhouse {

class IRemoteValues;

namespace Vyr::ServiceBackends {

/// Serves the values of the last run until fresh ones have been fetched, which it tries once.
class ConfigService final : public RemoteConfig::IService, public std::enable_shared_from_this<ConfigService> {
public:
    /// Starts the fetch. The service must last until that has ended or been stopped.
    explicit ConfigService(IRemoteValues& values);

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return _isDone; }
    float progress() const override { return isDone() ? 1 : 0; }
    std::string GetProgressBytesString() const override { return ""; }
    Routine GetEnumerator() override { return LoadableObject::WaitUntilDone(shared_from_this()); }
    void Dispose() override {}

    bool AddOnUpdated(const Action& handler) override;
    void RemoveOnUpdated(const Action& handler) override;
    std::string GetString(const std::string& key) const override;
    int GetInt(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;
    RemoteConfig::Dictionary GetDictionary(const std::string& key) const override;

private:
    /// On any thread.
    void Finish();

    IRemoteValues& remote;
    std::mutex _mutex;
    std::atomic<bool> _isDone = false;
    std::vector<Action> OnUpdated;
};

}  // namespace Vyr::ServiceBackends

}  // namespace dollhouse
