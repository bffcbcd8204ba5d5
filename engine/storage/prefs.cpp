/*
 * Keeps the preferences in memory as a map from key to int, float or string, filled from the JSON
 * file when the store is made. Getters and setters work on the map alone. Setting a value marks
 * the store as changed only when it differs, and Save writes the whole map through Files::Replace
 * and then clears the mark. PeekInt stands apart: it reads another folder's file without touching
 * the store.
 */
#include "engine/storage/prefs.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr const char* FileName = "prefs.json";

struct Store {
    Store() {
        const auto text = Files::Read(path);
        if (!text || Parse(*text)) return;
        // Parse may have filled in some values before it met a bad one; the store must start
        // empty, not half loaded.
        values.clear();
        if (const auto copy = Files::SetAside(path))
            Log::Warning(path + " is damaged and has been set aside as " + *copy);
    }

    bool Parse(const std::string& text) {
        const auto document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object()) return false;
        for (const auto& [key, value] : document.items()) {
            if (value.is_string()) {
                values[key] = value.get<std::string>();
            } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
                // The range is tested first because converting a double beyond the range of float
                // is undefined; a 1e39 makes the whole file count as damaged.
                values[key] = value.get<float>();
            } else if (value.is_number_integer()) {
                values[key] = value.get<int>();
            } else {
                return false;
            }
        }
        return true;
    }

    std::string path = Files::DataFolder() + "/" + FileName;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

constinit RunLocal<Store> store;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = store->values.find(key);
    // get_if answers null when the key holds another type, so GetInt on a stored 1.5 gives the
    // fallback.
    const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    // A new key starts as the int 0, so a first SetInt of 0 would compare equal; isNew makes it
    // count as a change. Values of different types differ too, as 1 does from 1.0.
    const auto [entry, isNew] = store->values.try_emplace(std::string(key));
    if (isNew || entry->second != value) store->changed = true;
    entry->second = std::move(value);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}
void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
// JSON has no way to write the other numbers, and one of them would spoil the whole file.
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, std::isfinite(value) ? value : 0.0f);
}
void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
bool Prefs::Has(std::string_view key) {
    return store->values.contains(key);
}

void Prefs::Delete(std::string_view key) {
    if (store->values.erase(std::string(key)) > 0) store->changed = true;
}

void Prefs::DeleteAll() {
    store->values.clear();
    store->changed = true;
}

int Prefs::PeekInt(const std::string& folder, std::string_view key, int fallback) {
    const auto text = Files::Read(folder + "/" + FileName);
    // A failed parse gives a discarded value and no exception; that is not an object, so the
    // fallback is answered.
    const auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto found = document.is_object() ? document.find(key) : document.end();
    // Read as the store itself reads it.
    return found != document.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

bool Prefs::Save() {
    if (!store.Exists() || !store->changed) return true;
    auto document = nlohmann::json::object();
    for (const auto& entry : store->values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // A failed write leaves the mark set, so the next Save tries again. Bytes that are not UTF-8
    // are replaced in the output, where the default handler would throw.
    store->changed =
        !Files::Replace(store->path, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    return !store->changed;
}

}  // namespace dollhouse
