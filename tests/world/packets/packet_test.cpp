/*
 * Fixes the byte format of packets by writing a row of values to a known string and reading the
 * same string back. The tests after that cover the edges: moving the writer, counts that do not
 * fit the packet, text that is not valid UTF-8, and the order of vector parts.
 */
#include <gtest/gtest.h>

#include "world/packets/packet_vectors.h"

namespace dollhouse::Tiko3 {
namespace {

using namespace std::literals;

// Numbers stand low byte first, so -254 is \2\xFF; the sv suffix keeps the zero bytes, which would
// end a plain C string.
constexpr auto EveryKind =
    "\1\0\xFE\xFE\2\xFF\2\xFF\x10\0\0\0\xFF\xFF\xFF\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\1\2\3\4\5\6\7\x08"
    "\0\0\xC0\x3F\0\0\0\0\0\0\0\xC0\3\0\0\0abc\0\0\0\0\2\0\0\0\xFF\0\7"sv;

TEST(Packets, EveryKindOfValueHasItsBytesHoweverTheBufferGrows) {
    for (BytePacketWriter writer : {BytePacketWriter(), BytePacketWriter(0, true), BytePacketWriter(500)}) {
        writer.Write(true);
        writer.Write(false);
        writer.Write(std::uint8_t{254});
        writer.Write(std::int8_t{-2});
        writer.Write(std::int16_t{-254});
        writer.Write(std::uint16_t{0xFF02});
        writer.Write(16);
        writer.Write(0xFFFFFFFFu);
        writer.Write(std::int64_t{-2});
        writer.Write(std::uint64_t{0x0807060504030201});
        writer.Write(1.5f);
        writer.Write(-2.0);
        writer.Write("abc");
        writer.Write("");
        // The empty text and nullopt together leave only four zero bytes.
        writer.Write(std::nullopt);
        writer.Write("\xFF\0"sv);
        writer.WritePacketAsIs("\7");
        EXPECT_EQ(writer.ToArray(), EveryKind);
    }
}

TEST(Packets, EveryKindOfValueIsReadBack) {
    BytePacketReader reader(EveryKind);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadByte(), 254);
    EXPECT_EQ(reader.ReadSbyte(), -2);
    EXPECT_EQ(reader.ReadShort(), -254);
    EXPECT_EQ(reader.ReadUshort(), 0xFF02);
    EXPECT_EQ(reader.ReadInt(), 16);
    EXPECT_EQ(reader.ReadUint(), 0xFFFFFFFFu);
    EXPECT_EQ(reader.ReadLong(), -2);
    EXPECT_EQ(reader.ReadUlong(), 0x0807060504030201u);
    EXPECT_EQ(reader.ReadSingle(), 1.5f);
    EXPECT_EQ(reader.ReadDouble(), -2.0);
    EXPECT_EQ(reader.ReadString(), "abc");
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.ReadPacket(), "\xFF\0"sv);
    // The byte here is 7, which does not read as true.
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_EQ(reader.CurrentPosition(), reader.Size());
    EXPECT_THROW(reader.ReadByte(), std::out_of_range);
}

TEST(Packets, AMovedWriterOverwritesExceptWithFalse) {
    BytePacketWriter writer;
    writer.Write(0x04030201);
    writer.SetCurrentPosition(-5);
    // After -5 the writer stands at 0. Writing false there moves on without touching the byte, so
    // the 1 stays.
    writer.Write(false);
    writer.Write(true);
    // 99 ends up at 8, so four zero bytes follow the written four.
    writer.SetCurrentPosition(99);
    EXPECT_EQ(writer.ToArray(), "\1\1\3\4\0\0\0\0"sv);
}

TEST(Packets, NoCountIsTrustedBeyondTheBytesThatRemain) {
    // Six bytes follow the count, so 7 is one too many.
    for (int count : {-4, 7, INT32_MAX, INT32_MIN}) {
        const std::string packet = ByteGetterExtend::GetBytes(count) + "abcdef";
        EXPECT_THROW(BytePacketReader(packet).ReadString(), std::out_of_range) << count;
        EXPECT_THROW(BytePacketReader(packet).ReadCount(1), std::out_of_range) << count;
        BytePacketReader reader(packet);
        EXPECT_THROW(reader.ReadPacket(), std::out_of_range) << count;
        // Six bytes are still there, but after the failed ReadPacket the reader gives out no more.
        EXPECT_THROW(reader.ReadByte(), std::out_of_range) << count;
    }
    // The argument is the least size of an element: two of 3 bytes fill the six, two of 4 would
    // need eight.
    EXPECT_EQ(BytePacketReader("\2\0\0\0abcdef"sv).ReadCount(3), 2);
    EXPECT_THROW(BytePacketReader("\2\0\0\0abcdef"sv).ReadCount(4), std::out_of_range);
    EXPECT_THROW(BytePacketReader(std::string_view()).Size(), std::invalid_argument);
    int position = -1;
    EXPECT_THROW(BytePacketReader::ReadByte("abc", position), std::out_of_range);
}

TEST(Packets, BrokenTextIsMended) {
    // \xFF, \xED and \xA0 become one mark each, while the cut-off \xE2\x82 becomes a single one.
    EXPECT_EQ(BytePacketReader("\x08\0\0\0\xC3\xA9\xFF\xED\xA0z\xE2\x82"sv).ReadString(), "é\uFFFD\uFFFD\uFFFDz\uFFFD");
    EXPECT_EQ(ByteGetterExtend::GetBytesANCII("café €1"), "caf? ?1");
    EXPECT_EQ(ByteGetterExtend::GetBytesUTF8(""), std::nullopt);
}

TEST(Packets, VectorsAndQuaternionsEndWithW) {
    BytePacketWriter writer;
    // glm::quat takes w first but x, y, z, w are written, so the packet holds 1 to 9 in order.
    BytePacketWriterExt::Write(&writer, glm::quat(4, 1, 2, 3));
    BytePacketWriterExt::Write(&writer, Vec3(5, 6, 7));
    BytePacketWriterExt::Write(&writer, Vec2(8, 9));
    const std::string packet = writer.ToArray();

    BytePacketReader reader(packet);
    EXPECT_EQ(BytePacketReaderExt::ReadVector2(&reader), Vec2(1, 2));
    EXPECT_EQ(BytePacketReaderExt::ReadVector3(&reader), Vec3(3, 4, 5));
    EXPECT_EQ(BytePacketReaderExt::ReadQuaternion(&reader), glm::quat(9, 6, 7, 8));
    EXPECT_EQ(BytePacketReaderExt::ReadVector3(nullptr), Vec3(0));
    EXPECT_EQ(BytePacketReaderExt::ReadQuaternion(nullptr), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace dollhouse::Tiko3
