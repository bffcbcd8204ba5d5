#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "world/packets/byte_getter_extend.h"

namespace dollhouse::Tiko3 {

/// Writes a packet: a flat run of little-endian values with no header, tags or padding.
class BytePacketWriter {
public:
    explicit BytePacketWriter(int size = 8, bool doubleResize = false);

    /// Whether a full buffer doubles, or grows by just what is needed. The bytes written are the same.
    bool DoubleResize() const { return _doubleResize; }
    void SetDoubleResize(bool value) { _doubleResize = value; }

    int CurrentPosition() const { return _ptr; }
    /// Kept within the buffer. Later writes overwrite from there.
    void SetCurrentPosition(int position);

    /// Adds that many zero bytes to the buffer; 0 doubles it.
    void Resize(int addsize);

    /// A number takes the width of its type. False only skips its byte, so it does not overwrite an earlier one.
    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T value) {
        if constexpr (std::same_as<T, bool>) {
            WriteFlag(value);
        } else {
            WriteFixed(ByteGetterExtend::GetBytes(value));
        }
    }
    /// A text or a nested packet, behind its 32-bit byte count.
    void Write(std::string_view bytes);
    /// An absent block leaves no trace, not even a count.
    void Write(std::nullopt_t) {}
    void WritePacketAsIs(std::string_view packet);

    /// The bytes before the current position.
    std::string ToArray() const { return _items.substr(0, _ptr); }

private:
    int BufferSize() const { return static_cast<int>(_items.size()); }
    void MakeRoom(int width);
    void WriteFlag(bool value);
    void WriteFixed(std::string_view bytes);
    void Put(std::string_view bytes);

    std::string _items;
    int _ptr = 0;
    bool _doubleResize;
};

}  // namespace dollhouse::Tiko3
