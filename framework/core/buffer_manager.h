#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/run_local.h"

namespace dollhouse {

/// Values of any type, left under a key for the rest of the run.
class BufferManager {
public:
    static void SetVar(const std::string& key, std::any value) { (*buffer)[key] = std::move(value); }
    static void RemoveVar(const std::string& key) { buffer->erase(key); }

    /// `defVar` unless the key holds a T.
    template <class T>
    static T GetVar(const std::string& key, T defVar = {}) {
        const auto entry = buffer->find(key);
        const T* value = entry == buffer->end() ? nullptr : std::any_cast<T>(&entry->second);
        return value ? *value : defVar;
    }

private:
    static inline constinit RunLocal<std::unordered_map<std::string, std::any>> buffer;
};

}  // namespace dollhouse
