#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace dollhouse::Tiko3 {

/// The two readings of the same four bytes.
struct FloatInt {
    std::int32_t ivalue = 0;

    static FloatInt Of(float value) { return {std::bit_cast<std::int32_t>(value)}; }
    float fvalue() const { return std::bit_cast<float>(ivalue); }
};

/// The two readings of the same eight bytes.
struct DoubleLong {
    std::int64_t lvalue = 0;

    static DoubleLong Of(double value) { return {std::bit_cast<std::int64_t>(value)}; }
    double dvalue() const { return std::bit_cast<double>(lvalue); }
};

/// Values as bytes, the low byte first whatever the host's order. Bytes travel in strings.
namespace ByteGetterExtend {

template <std::integral T>
std::string GetBytes(T value) {
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    std::string bytes(sizeof(T), '\0');
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
    return bytes;
}
inline std::string GetBytes(float value) {
    return GetBytes(FloatInt::Of(value).ivalue);
}
inline std::string GetBytes(double value) {
    return GetBytes(DoubleLong::Of(value).lvalue);
}

/// Whether every byte of the text belongs to a well-formed UTF-8 character.
bool IsUTF8(std::string_view text);
/// Valid UTF-8, with U+FFFD for each broken sequence; nothing for an empty text.
std::optional<std::string> GetBytesUTF8(std::string_view text);
/// ASCII, with "?" for each other character; nothing for an empty text.
std::optional<std::string> GetBytesANCII(std::string_view text);

}  // namespace ByteGetterExtend
}  // namespace dollhouse::Tiko3
