#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace dollhouse::Tiko3 {

/// Reads a packet's values in the order in which they were written.
///
/// The bytes may come from a damaged file: a read past the end, and a count that is negative or promises more than
/// remains, throw std::out_of_range. The position never moves back, so a loop that reads always ends.
class BytePacketReader {
public:
    /// The packet is not copied and must outlive the reader. A null one throws std::invalid_argument.
    explicit BytePacketReader(std::string_view packet);
    explicit BytePacketReader(std::same_as<std::string> auto&& temporary) = delete;

    int CurrentPosition() const { return _ptr; }
    int Size() const { return static_cast<int>(_items.size()); }

    bool ReadBoolean() { return ReadBoolean(_items, _ptr); }
    std::uint8_t ReadByte() { return ReadByte(_items, _ptr); }
    std::int8_t ReadSbyte() { return ReadSbyte(_items, _ptr); }
    std::int16_t ReadShort() { return ReadShort(_items, _ptr); }
    std::uint16_t ReadUshort() { return ReadUshort(_items, _ptr); }
    std::int32_t ReadInt() { return ReadInt(_items, _ptr); }
    std::uint32_t ReadUint() { return ReadUint(_items, _ptr); }
    std::int64_t ReadLong() { return ReadLong(_items, _ptr); }
    std::uint64_t ReadUlong() { return ReadUlong(_items, _ptr); }
    float ReadSingle() { return ReadSingle(_items, _ptr); }
    double ReadDouble() { return ReadDouble(_items, _ptr); }
    std::string ReadString() { return ReadString(_items, _ptr); }
    std::string ReadPacket() { return ReadPacket(_items, _ptr); }
    /// The 32-bit number of entries that follow, each of which takes at least `entrySize` bytes.
    int ReadCount(int entrySize);

    /// Only the byte 1 is true.
    static bool ReadBoolean(std::string_view packet, int& position);
    static std::uint8_t ReadByte(std::string_view packet, int& position);
    static std::int8_t ReadSbyte(std::string_view packet, int& position);
    static std::int16_t ReadShort(std::string_view packet, int& position);
    static std::uint16_t ReadUshort(std::string_view packet, int& position);
    static std::int32_t ReadInt(std::string_view packet, int& position);
    static std::uint32_t ReadUint(std::string_view packet, int& position);
    static std::int64_t ReadLong(std::string_view packet, int& position);
    static std::uint64_t ReadUlong(std::string_view packet, int& position);
    static float ReadSingle(std::string_view packet, int& position);
    static double ReadDouble(std::string_view packet, int& position);
    /// Broken UTF-8 is read as U+FFFD.
    static std::string ReadString(std::string_view packet, int& position);
    static std::string ReadPacket(std::string_view packet, int& position);

private:
    std::string_view _items;
    int _ptr = 0;
};

}  // namespace dollhouse::Tiko3
