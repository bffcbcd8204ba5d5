/*
 * Backs the remote configuration with a store of text values. The constructor activates the stored
 * values and starts one fetch; Finish then marks the update as over and passes the waiting
 * handlers to the next-frame queue. A mutex guards the handler list, as Finish may come from
 * another thread. The typed getters parse strictly and throw, which lets RemoteConfig put a
 * default in place of a bad value.
 */
#include "framework/services/analytics/config_service.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/core/next_frame_call.h"
#include "platform/analytics/remote_values.h"

namespace dollhouse {

namespace Vyr::ServiceBackends {

ConfigService::ConfigService(IRemoteValues& values) : remote(values) {
    NextFrameCall::ExpectOtherThreads();
    remote.Activate();
    // The members are initialised before this body runs, so Finish may come even before the
    // constructor returns.
    remote.FetchAndActivate([this] { Finish(); });
}

void ConfigService::Finish() {
    const std::lock_guard lock(_mutex);
    if (!OnUpdated.empty()) {
        // The exchange empties the list, so a second Finish would find no handlers to call again.
        // Each handler is guarded by itself.
        NextFrameCall::Add([handlers = std::exchange(OnUpdated, {})] {
            for (const Action& handler : handlers) Guarded(handler);
        });
    }
    // Set under the lock that AddOnUpdated takes, so a handler is either on the list in time for
    // the exchange or refused with false; none is left waiting.
    _isDone = true;
}

bool ConfigService::AddOnUpdated(const Action& handler) {
    const std::lock_guard lock(_mutex);
    if (!_isDone) OnUpdated.push_back(handler);
    return !_isDone;
}

// Drops each entry equal to the handler. Those that Finish has handed over are no longer within
// reach.
void ConfigService::RemoveOnUpdated(const Action& handler) {
    const std::lock_guard lock(_mutex);
    std::erase(OnUpdated, handler);
}

std::string ConfigService::GetString(const std::string& key) const {
    if (const auto value = remote.Find(key)) return *value;
    throw std::out_of_range("Key not found: " + key);
}

int ConfigService::GetInt(const std::string& key) const {
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) throw std::overflow_error(key + " does not fit 32 bits");
    // A std::string ends in '\0', so end may be read even behind the last character. "12" gives
    // 12, while "12a", " 12" and an empty text throw.
    if (error != std::errc() || *end != '\0') throw std::invalid_argument(key + " is not a whole number");
    return value;
}

bool ConfigService::GetBool(const std::string& key) const {
    // Lower case lets "True" and "FALSE" pass as well.
    const std::string text = ToLower(GetString(key));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::invalid_argument(key + " is neither true nor false");
}

RemoteConfig::Dictionary ConfigService::GetDictionary(const std::string& key) const {
    // Text that reads as no value gives no dictionary; text that is no JSON at all is a failure, so that the caller's
    // default stands in for it.
    const std::string text = GetString(key);
    if (Trim(text).empty()) return nullptr;
    // The false turns parser exceptions off; bad text comes back as a discarded value and gets an
    // error that names the key.
    DataJson json = DataJson::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument(key + " is not JSON");
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw std::invalid_argument(key + " is not a dictionary");
    return std::make_shared<const DataJson>(std::move(json));
}

}  // namespace Vyr::ServiceBackends

}  // namespace dollhouse
