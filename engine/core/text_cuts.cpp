/*
 * Counts and cuts UTF-8 text by finding the bytes that start a character, without checking that
 * the text is valid, and percent-encodes it byte by byte.
 */
#include "engine/core/text_cuts.h"

#include <fmt/format.h>
#include <algorithm>

namespace dollhouse {
namespace {

// Continuation bytes have the top bits 10: of C3 A9, only C3 starts a character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
    return std::ranges::count_if(text, StartsCharacter);
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    // `count` drops at each start byte, so the loop stops before the character after the last one
    // wanted, never inside one.
    std::size_t end = 0;
    while (end < text.size() && !(StartsCharacter(text[end]) && count-- == 0)) ++end;
    return std::string(text.substr(0, end));
}

std::string LastCharacter(std::string_view text) {
    std::size_t start = text.empty() ? 0 : text.size() - 1;
    while (start > 0 && text.size() - start < 4 && !StartsCharacter(text[start])) --start;
    return std::string(text.substr(start));
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (char c : text) {
        const bool plain = IsUnreserved(c) || kept.find(c) != std::string_view::npos;
        // Unsigned, since a negative char would be formatted with a minus sign.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace dollhouse
