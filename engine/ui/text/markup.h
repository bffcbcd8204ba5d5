#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace dollhouse {

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    /// In place of the text's own colour.
    std::optional<Color> color;
};

/// Removes the first character from UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// Replaces `characters` with those of the text. With `tags`, <b>...</b> and <color=red>...</color> (a common name or
/// #rrggbb) style what they enclose; anything else in angle brackets is ordinary text.
void ReadMarkup(std::string_view text, bool tags, std::vector<StyledCharacter>& characters);

}  // namespace dollhouse
