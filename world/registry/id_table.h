#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "world/packets/fast_dictionary.h"

namespace dollhouse {

template <class T>
using IdTable = Tiko3::FastDictionaryM2<std::int64_t, Ref<T>>;

/// Enters `value` under `id` unless another that still lives is there; answers whether it is now the entry.
template <class T>
bool Claim(IdTable<T>& table, std::int64_t id, Ref<T> value) {
    if (const Ref<T> holder = table.GetValueOrDefault(id); holder && holder != value) return false;
    table.Set(id, value);
    return true;
}

}  // namespace dollhouse
