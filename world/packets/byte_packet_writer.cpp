/*
 * Fills a zeroed byte buffer that grows as values arrive. The position marks both the next byte to
 * write and the end of what ToArray returns. A write first makes room and then lets Put copy at
 * the position, as Put itself checks nothing.
 */
#include "world/packets/byte_packet_writer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dollhouse::Tiko3 {
namespace {

int CheckedSize(std::int64_t size) {
    if (size < 0 || size > std::numeric_limits<std::int32_t>::max()) throw std::length_error("Bad packet size");
    return static_cast<int>(size);
}

}  // namespace

BytePacketWriter::BytePacketWriter(int size, bool doubleResize)
    : _items(CheckedSize(size), '\0'), _doubleResize(doubleResize) {}

void BytePacketWriter::SetCurrentPosition(int position) {
    _ptr = std::clamp(position, 0, BufferSize());
}

void BytePacketWriter::Resize(int addsize) {
    // The sum is taken in 64 bits, so that a total too large for an int is caught by the check
    // instead of overflowing.
    const std::int64_t added = addsize == 0 ? BufferSize() : CheckedSize(addsize);
    _items.resize(CheckedSize(BufferSize() + added));
}

void BytePacketWriter::Write(std::string_view bytes) {
    Write(std::int32_t{CheckedSize(std::ssize(bytes))});
    WritePacketAsIs(bytes);
}

void BytePacketWriter::WritePacketAsIs(std::string_view packet) {
    // Resize takes 0 as a request to double, so an empty packet must not reach it.
    if (packet.empty()) return;
    const int length = CheckedSize(std::ssize(packet));
    // An exact fit grows the buffer too: with 8 bytes and position 4, a packet of 4 makes it 12.
    if (length >= BufferSize() - _ptr) Resize(length);
    Put(packet);
}

void BytePacketWriter::MakeRoom(int width) {
    // Doubling alone would not make room in a buffer narrower than the value.
    if (width >= BufferSize() - _ptr) Resize(_doubleResize ? std::max(BufferSize(), width) : width);
}

void BytePacketWriter::WriteFlag(bool value) {
    MakeRoom(1);
    if (value) _items[_ptr] = 1;
    ++_ptr;
}

void BytePacketWriter::WriteFixed(std::string_view bytes) {
    MakeRoom(static_cast<int>(bytes.size()));
    Put(bytes);
}

void BytePacketWriter::Put(std::string_view bytes) {
    std::ranges::copy(bytes, _items.begin() + _ptr);
    _ptr += static_cast<int>(bytes.size());
}

}  // namespace dollhouse::Tiko3
