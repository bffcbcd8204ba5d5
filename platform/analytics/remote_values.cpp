/*
 * Keeps key and value pairs that come from a URL, with a copy on disk for the next start. Activate
 * loads the copy; FetchAndActivate sends a request, Poll notices its end and starts a worker, and
 * the worker adopts the answer, stores it and reports back. The map is shared between threads and
 * guarded by _mutex. PollServices has to run regularly, or a finished request is never taken up.
 */
#include "platform/analytics/remote_values.h"

#include <atomic>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/registry.h"
#include "engine/core/run_local.h"
#include "engine/device/device.h"
#include "engine/net/http_request.h"
#include "engine/storage/files.h"
#include "platform/analytics/register.h"

namespace dollhouse {
namespace {

constexpr std::size_t MaxAnswerBytes = 1 << 20;
constexpr int MaxDepth = 32;

RemoteValues FromProfile(const std::string& name) {
    return {Device::Setting(name + "_url").AsString(), Files::DataFolder() + "/analytics/" + name + ".json"};
}

struct Services {
    // Set by the callback, which may run on a worker thread, and read by PollServices, hence
    // atomic.
    std::atomic<bool> settingsFetched = false;
    Event<> settingsUpdated;
    RemoteValues config = FromProfile("remote_config");
    RemoteValues settings = FromProfile("remote_settings");
};

constinit RunLocal<Services> services;

void FetchSettings() {
    // The stored values are loaded first, so that there is something to read while the fetch is
    // under way or if it fails.
    services->settings.Activate();
    services->settings.FetchAndActivate([&fetched = services->settingsFetched] { fetched = true; });
}

void PollServices() {
    // Polling or stopping must not be what creates the services, which happens on first use.
    if (!services.Exists()) return;
    services->config.Poll();
    services->settings.Poll();
    // The exchange clears the flag as it reads it, so one fetch raises the event once, and on the
    // polling thread instead of the worker's.
    if (services->settingsFetched.exchange(false)) services->settingsUpdated.Raise();
}

void StopServices() {
    if (!services.Exists()) return;
    services->config.Stop();
    services->settings.Stop();
}

}  // namespace

RemoteValues& RemoteValues::Config() {
    return services->config;
}

void RemoteValues::Activate() {
    if (const auto stored = Files::Read(_path)) Adopt(*stored);
}

void RemoteValues::FetchAndActivate(std::function<void()> done) {
    // Without a URL there is nothing to wait for, so done runs at once, before this call returns.
    if (_url.empty()) return done();
    if (_request) throw std::logic_error("a fetch is already under way");
    HttpOptions options;
    options.maxBytes = MaxAnswerBytes;
    _request = HttpRequest::Send(_url, options);
    _done = std::move(done);
}

void RemoteValues::Poll() {
    if (!_request || !_request->IsDone()) return;
    // Taking the request out frees the slot, so a new fetch may begin while the worker is still
    // busy with this answer.
    const auto request = std::exchange(_request, nullptr);
    // Parsing and writing the file happen off the polling thread. Assigning to _worker joins an
    // earlier worker first, so two never run together.
    _worker = std::jthread([this, body = request->Succeeded() ? request->Body() : "", done = std::move(_done)] {
        // Only an answer that was adopted replaces the stored copy, yet done is called either way.
        // It therefore means that the fetch has ended, not that the values are new.
        if (Adopt(body)) Files::Replace(_path, body);
        done();
    });
}

void RemoteValues::Stop() {
    _request = nullptr;
    // Assigning an empty thread waits for the running worker, which uses this object and the flag
    // in Services. After Stop nothing touches them from there.
    _worker = {};
}

bool RemoteValues::Adopt(const std::string& text) {
    // Writing JSON out again is recursive, so what lies absurdly deep is left out.
    const auto shallow = [](int depth, DataJson::parse_event_t, DataJson&) { return depth <= MaxDepth; };
    // The last argument turns exceptions off: broken text gives a discarded value, which fails the
    // object test below and leaves the old values in place.
    const DataJson json = DataJson::parse(text, shallow, false);
    if (!json.is_object()) return false;
    std::map<std::string, std::string> values;
    // Strings are kept bare and the rest as JSON text: "on" is stored as on, 5 as 5 and [1,2] as
    // [1,2].
    for (const auto& [key, value] : json.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // The new map is built before the lock is taken, so readers wait only for the move. They see
    // the old set or the new one, never a mixture.
    const std::lock_guard lock(_mutex);
    _values = std::move(values);
    return true;
}

std::optional<std::string> RemoteValues::Find(const std::string& key) const {
    const std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    // Returns a copy, since the map may be replaced as soon as the lock is released.
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

int RemoteSettings::GetInt(const std::string& key, int fallback) {
    const std::string text = services->settings.Find(key).value_or("");
    // Leaves fallback untouched when no number can be read or it does not fit an int, so the error
    // needs no test. "12" gives 12, and so does "12abc"; "abc" gives the fallback.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

Event<>& RemoteSettings::OnUpdated() {
    return services->settingsUpdated;
}

void RegisterRemoteValues(Registry& registry) {
    // Fetching starts before the first scene, polling belongs to the input phase, and shutdown
    // waits for the workers.
    registry.RunOnLoad(LoadGroup::BeforeFirstScene, FetchSettings)
        .AddStep(Phase::Input, PollServices)
        .AddStep(Phase::Shutdown, StopServices);
}

}  // namespace dollhouse
