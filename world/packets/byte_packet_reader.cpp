#include "world/packets/byte_packet_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "world/packets/byte_getter_extend.h"

namespace dollhouse::Tiko3 {
namespace {

constexpr std::int64_t LargestPacket = std::numeric_limits<int>::max() - 1;

/// Throws unless that many bytes lie ahead, and then leaves the position past the end so that no later read succeeds.
void Require(std::string_view packet, int& position, std::int64_t length) {
    const int size = static_cast<int>(std::min<std::int64_t>(std::ssize(packet), LargestPacket));
    if (position >= 0 && length >= 0 && position + length <= size) return;
    const std::string message = fmt::format("No {} bytes at {} in a packet of {}", length, position, size);
    position = std::max(position, size + 1);
    throw std::out_of_range(message);
}

std::string_view Take(std::string_view packet, int& position, int length) {
    Require(packet, position, length);
    position += length;
    return packet.substr(position - length, length);
}

template <class T>
T TakeInteger(std::string_view packet, int& position) {
    const std::string_view bytes = Take(packet, position, sizeof(T));
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    return static_cast<T>(bits);
}

std::string_view TakeBlock(std::string_view packet, int& position) {
    const auto length = TakeInteger<std::int32_t>(packet, position);
    return Take(packet, position, length);
}

}  // namespace

BytePacketReader::BytePacketReader(std::string_view packet) : _items(packet) {
    if (!packet.data()) throw std::invalid_argument("Source buffer is null)");
}

int BytePacketReader::ReadCount(int entrySize) {
    const int count = ReadInt();
    Require(_items, _ptr, std::int64_t{count} * std::max(entrySize, 1));
    return count;
}

bool BytePacketReader::ReadBoolean(std::string_view packet, int& position) {
    return ReadByte(packet, position) == 1;
}

std::uint8_t BytePacketReader::ReadByte(std::string_view packet, int& position) {
    return TakeInteger<std::uint8_t>(packet, position);
}

std::int8_t BytePacketReader::ReadSbyte(std::string_view packet, int& position) {
    return TakeInteger<std::int8_t>(packet, position);
}

std::int16_t BytePacketReader::ReadShort(std::string_view packet, int& position) {
    return TakeInteger<std::int16_t>(packet, position);
}

std::uint16_t BytePacketReader::ReadUshort(std::string_view packet, int& position) {
    return TakeInteger<std::uint16_t>(packet, position);
}

std::int32_t BytePacketReader::ReadInt(std::string_view packet, int& position) {
    return TakeInteger<std::int32_t>(packet, position);
}

std::uint32_t BytePacketReader::ReadUint(std::string_view packet, int& position) {
    return TakeInteger<std::uint32_t>(packet, position);
}

std::int64_t BytePacketReader::ReadLong(std::string_view packet, int& position) {
    return TakeInteger<std::int64_t>(packet, position);
}

std::uint64_t BytePacketReader::ReadUlong(std::string_view packet, int& position) {
    return TakeInteger<std::uint64_t>(packet, position);
}

float BytePacketReader::ReadSingle(std::string_view packet, int& position) {
    return FloatInt{ReadInt(packet, position)}.fvalue();
}

double BytePacketReader::ReadDouble(std::string_view packet, int& position) {
    return DoubleLong{ReadLong(packet, position)}.dvalue();
}

std::string BytePacketReader::ReadString(std::string_view packet, int& position) {
    return ByteGetterExtend::GetBytesUTF8(TakeBlock(packet, position)).value_or("");
}

std::string BytePacketReader::ReadPacket(std::string_view packet, int& position) {
    return std::string(TakeBlock(packet, position));
}

}  // namespace dollhouse::Tiko3
