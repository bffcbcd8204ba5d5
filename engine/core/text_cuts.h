#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dollhouse {

/// Counts the characters of UTF-8 text.
std::size_t CharacterCount(std::string_view text);
/// At most this many whole characters from the start.
std::string FirstCharacters(std::string_view text, std::size_t count);
/// The whole character that ends the text, of up to four bytes; empty for empty text.
std::string LastCharacter(std::string_view text);
/// Outside text as one part of an address: all but letters, digits, "-._~" and the `kept` bytes become "%XX".
std::string PercentEncode(std::string_view text, std::string_view kept = "");

}  // namespace dollhouse
