#include "world/packets/byte_getter_extend.h"

namespace dollhouse::Tiko3::ByteGetterExtend {
namespace {

struct Sequence {
    std::size_t length;
    bool valid;
};

/// The character that the text starts with, or as much of a broken one as could have begun a character.
Sequence FirstSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {1, true};
    if (lead < 0xC2 || lead > 0xF4) return {1, false};

    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range shuts out overlong forms, surrogates and what lies beyond U+10FFFF.
    int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) return {i, false};
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < low || byte > high) return {i, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

std::optional<std::string> Filter(std::string_view text, std::size_t longestKept, std::string_view replacement) {
    if (text.empty()) return std::nullopt;
    std::string bytes;
    while (!text.empty()) {
        const auto [length, valid] = FirstSequence(text);
        bytes += valid && length <= longestKept ? text.substr(0, length) : replacement;
        text.remove_prefix(length);
    }
    return bytes;
}

}  // namespace

bool IsUTF8(std::string_view text) {
    while (!text.empty()) {
        const auto [length, valid] = FirstSequence(text);
        if (!valid) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::optional<std::string> GetBytesUTF8(std::string_view text) {
    return Filter(text, 4, "\uFFFD");
}

std::optional<std::string> GetBytesANCII(std::string_view text) {
    return Filter(text, 1, "?");
}

}  // namespace dollhouse::Tiko3::ByteGetterExtend
