/*
 * Answers requests for remote values through a single service, chosen at first use. GetService
 * takes the contributed back end on a phone and otherwise an InvalidService, so callers have no
 * null to handle. The typed getters go through Read, which turns a back end's exception into the
 * caller's default or passes it on. Update either queues a callback with the service or calls it
 * at once.
 */
#include "framework/services/analytics/remote_config.h"

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {
namespace {

using IService = RemoteConfig::IService;

// Stands in where there is no back end. It counts as done and refuses handlers, which makes Update
// call back at once, and it throws for each key, which makes Read answer the default.
class InvalidService final : public IService {
public:
    std::string identifier() const override { return "RemoteConfig update"; }
    bool isDone() const override { return true; }
    float progress() const override { return 1; }
    std::string GetProgressBytesString() const override { return ""; }
    Routine GetEnumerator() override { return {}; }
    void Dispose() override {}
    bool AddOnUpdated(const Action&) override { return false; }
    void RemoveOnUpdated(const Action&) override {}
    std::string GetString(const std::string& key) const override { throw NotFound(key); }
    int GetInt(const std::string& key) const override { throw NotFound(key); }
    bool GetBool(const std::string& key) const override { throw NotFound(key); }
    RemoteConfig::Dictionary GetDictionary(const std::string& key) const override { throw NotFound(key); }

private:
    static std::out_of_range NotFound(const std::string& key) { return std::out_of_range("Key not found: " + key); }
};

constinit RunLocal<std::shared_ptr<IService>> service;

// Takes the first contribution with the expected name. The exception for a missing one is raised
// inside the Guarded call in GetService.
std::shared_ptr<IService> CreateBackend() {
    for (const auto& backend : Registry::Current().Contributions<RemoteConfig::Backend>()) {
        if (backend.name == RemoteConfig::backend_name) return backend.create();
    }
    throw std::runtime_error(std::string("Type not found: ") + RemoteConfig::backend_name);
}

// The getter is a pointer to a virtual method, so the call lands in whichever service is in place.
// With a default of 7, a value of "12a" read through GetInt gives 7, or the back end's exception
// if rethrow is set.
template <class T>
T Read(T (IService::*getter)(const std::string&) const, const std::string& key, T fallback, bool rethrow) {
    try {
        return std::invoke(getter, RemoteConfig::GetService(), key);
    } catch (const std::exception&) {
        if (rethrow) throw;
        return fallback;
    }
}

}  // namespace

std::shared_ptr<IService> RemoteConfig::GetService() {
    if (!*service && Device::IsMobile()) Guarded([] { *service = CreateBackend(); });
    // Also reached when the back end failed or came out null. The substitute is kept, so later
    // calls do not try the back end again.
    if (!*service) *service = std::make_shared<InvalidService>();
    return *service;
}

// Does not create the service, so it is false until something else has asked for one.
bool RemoteConfig::IsUpdated() {
    return *service && (*service)->isDone();
}

void RemoteConfig::Update(const Action& callback) {
    // False means that the update is over and the handler was not kept, so it is called here,
    // before Update returns.
    if (!GetService()->AddOnUpdated(callback)) callback();
}

void RemoteConfig::UpdateWhileSceneLoading() {
    SceneLoaderBase::AddLoadable(GetService());
}

std::string RemoteConfig::GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound) {
    return Read(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
    return Read(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
    return Read(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

// Null can be a real answer: a key that holds blank text or a JSON null gives null, not the
// default.
RemoteConfig::Dictionary RemoteConfig::GetDictionary(const std::string& key, Dictionary defaultValue,
                                                     bool throwOnNotFound) {
    return Read(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

}  // namespace dollhouse
