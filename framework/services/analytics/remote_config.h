#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/data.h"
#include "framework/services/scenes/loadable.h"

namespace dollhouse {

/// Values that can be changed from afar. A getter answers its default for a missing or unusable value, unless it is
/// told to throw.
class RemoteConfig {
public:
    /// A JSON object, or null.
    using Dictionary = std::shared_ptr<const DataJson>;

    /// A back end. Its getters throw for a missing or unusable value.
    class IService : public ILoadable {
    public:
        /// Has the handler called once, on the main thread, after the update. False if the update is already over.
        virtual bool AddOnUpdated(const Action& handler) = 0;
        virtual void RemoveOnUpdated(const Action& handler) = 0;
        virtual std::string GetString(const std::string& key) const = 0;
        virtual int GetInt(const std::string& key) const = 0;
        virtual bool GetBool(const std::string& key) const = 0;
        virtual Dictionary GetDictionary(const std::string& key) const = 0;
    };

    /// What a back end contributes to the registry.
    struct Backend {
        std::string name;
        std::function<std::shared_ptr<IService>()> create;
    };

    static constexpr const char* backend_name = "Vyr.ServiceBackends.ConfigService, Vyr.ServiceBackends";

    /// Made at first use. Off a phone, or when the back end cannot be made, it is one that knows no keys.
    static std::shared_ptr<IService> GetService();
    static bool IsUpdated();
    /// Calls back when the values are up to date, which may be at once.
    static void Update(const Action& callback);
    static void UpdateWhileSceneLoading();

    static std::string GetString(const std::string& key, std::string defaultValue = "", bool throwOnNotFound = false);
    static int GetInt(const std::string& key, int defaultValue = 0, bool throwOnNotFound = false);
    static bool GetBool(const std::string& key, bool defaultValue = false, bool throwOnNotFound = false);
    static Dictionary GetDictionary(const std::string& key, Dictionary defaultValue = nullptr,
                                    bool throwOnNotFound = false);
};

}  // namespace dollhouse
