#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace dollhouse {

template <class E>
concept NamedEnum = requires(E value) {
    NamesOf(value);
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumText(E value) {
    for (const auto& [name, named] : NamesOf(value)) {
        if (named == value) return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace dollhouse
