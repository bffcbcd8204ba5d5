#pragma once

#include <cstdint>

#include "engine/core/enum_names.h"

namespace dollhouse {

/// The forms of a language's text file; `Obsolete` is the CSV one.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

inline EnumNames<TextFormat> NamesOf(TextFormat) {
    using enum TextFormat;
    return {{"none", none},         {"JsonSingleRoot", JsonSingleRoot},   {"XmlSingleRoot", XmlSingleRoot},
            {"Obsolete", Obsolete}, {"JsonSeveralRoot", JsonSeveralRoot}, {"XmlSeveralRoot", XmlSeveralRoot}};
}

}  // namespace dollhouse
