#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/event.h"

namespace dollhouse {

class HttpRequest;

/// Named values that a server may change.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    /// Puts the values of the last successful fetch to use.
    virtual void Activate() = 0;
    /// Calls back once, whatever the outcome, possibly on another thread.
    virtual void FetchAndActivate(std::function<void()> done) = 0;
    /// The value's text; for any but a string, its JSON.
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
};

/// A JSON object fetched over HTTPS and kept in a file for the next start. Without an address a fetch ends at once;
/// otherwise it ends on a worker thread.
class RemoteValues final : public IRemoteValues {
public:
    RemoteValues(std::string url, std::string path) : _url(std::move(url)), _path(std::move(path)) {}

    /// The remote-configuration service, at the profile's "remote_config_url".
    static RemoteValues& Config();

    void Activate() override;
    void FetchAndActivate(std::function<void()> done) override;
    std::optional<std::string> Find(const std::string& key) const override;

    /// Hands an answer that has arrived to the worker. Called once a frame.
    void Poll();
    /// Drops the request and waits for the worker.
    void Stop();

private:
    /// False, with nothing changed, unless the text is a JSON object.
    bool Adopt(const std::string& text);

    const std::string _url;
    const std::string _path;
    std::shared_ptr<HttpRequest> _request;
    std::function<void()> _done;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values;
    std::jthread _worker;
};

/// The engine's own remote settings, from the profile's "remote_settings_url". They are fetched at every start.
namespace RemoteSettings {

int GetInt(const std::string& key, int fallback);
/// Raised on the main thread when a fetch has ended.
Event<>& OnUpdated();

}  // namespace RemoteSettings

}  // namespace dollhouse
