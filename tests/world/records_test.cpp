#include <gmock/gmock.h>
#include <limits>
#include <tuple>

#include "world/packets/byte_packet_writer.h"
#include "world/saves/records.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;

std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] != ' ') bytes += static_cast<char>(std::stoi(std::string(hex.substr(i++, 2)), nullptr, 16));
    }
    return bytes;
}

const ItemsFile Sample{{ItemRecord{5, 7, {1, 2, 0}}}, {ContainerRecord{9, {{7, {1, 2, 0}}}}}};

TEST(SaveRecords, TheFilesAreExactToTheByte) {
    EXPECT_EQ(Sample.Encode(),
              Bytes("10000000 3E000000 0A000000") + "PropsBlock" +
                  Bytes("01000000 28000000 00000000 0500000000000000 0700000000000000 0000803F 00000040 00000000 "
                        "00000000 00000000") +
                  Bytes("3B000000 0F000000") + "ContainersBlock" +
                  Bytes("01000000 20000000 0900000000000000 01000000 0700000000000000 0000803F 00000040 00000000"));
    EXPECT_EQ(
        (CharactersFile{{CharacterRecord{3, "A", {1, 2, 0}, true}, std::nullopt}}.Encode()),
        Bytes("10000000 02000000 1D000000 0300000000000000 01000000 41 0000803F 00000040 00000000 01000000 00000000"));
    EXPECT_EQ((FixturesFile{{FixtureRecord{4, true}, FixtureRecord{5, Vec3(1, 2, 0)}, FixtureRecord{6, 2}}}.Encode()),
              Bytes("10000000 03000000 0D000000 01000000 0400000000000000 01"
                    "18000000 02000000 0500000000000000 0000803F 00000040 00000000"
                    "10000000 03000000 0600000000000000 02000000"));
}

TEST(SaveRecords, BrokenFramingIsFoundWhereverTheFileIsCut) {
    const std::string whole = Sample.Encode();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(ItemsFile::Decode(whole.substr(0, length)), std::out_of_range) << length;
    }
}

template <class File>
std::size_t Leftover(std::string_view bytes) {
    return File::Decode(bytes).leftover;
}

TEST(SaveRecords, BytesAfterTheCountedRecordsArePassedOverButNoCountMayRunPastThem) {
    const std::string items = Sample.Encode();
    const std::string characters = CharactersFile{{CharacterRecord{3, "A"}}}.Encode();
    const std::string fixtures = FixturesFile{{FixtureRecord{4, true}}}.Encode();
    const std::string tail = "\1\2\3";
    const auto with = [](std::string bytes, std::size_t at, std::string_view hex) {
        return bytes.replace(at, 4, Bytes(hex));
    };
    // The props block is the 62 bytes from 8; its count stands at 22.
    const std::string insideTheBlock = with(items, 4, "41000000").insert(70, tail);
    constexpr int Broken = -1;
    const struct {
        const char* what;
        std::size_t (*decode)(std::string_view);
        std::string bytes;
        int leftover;
    } cases[] = {
        {"items, then three bytes", Leftover<ItemsFile>, items + tail, 3},
        {"three bytes at the end of the props block", Leftover<ItemsFile>, insideTheBlock, 3},
        {"no item counted before a record", Leftover<ItemsFile>, with(items, 22, "00000000"), 44},
        {"characters, then three bytes", Leftover<CharactersFile>, characters + tail, 3},
        {"room objects, then three bytes", Leftover<FixturesFile>, fixtures + tail, 3},
        {"more items counted than the block holds", Leftover<ItemsFile>, with(items, 22, "FFFFFF7F"), Broken},
        {"a negative count of items", Leftover<ItemsFile>, with(items, 22, "FFFFFFFF"), Broken},
        {"two room objects counted, one there", Leftover<FixturesFile>, with(fixtures, 4, "02000000") + tail, Broken},
        {"a room object that runs past the end", Leftover<FixturesFile>, with(fixtures, 8, "11000000") + tail, Broken},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        if (test.leftover == Broken) {
            EXPECT_THROW(test.decode(test.bytes), std::out_of_range);
        } else {
            EXPECT_EQ(test.decode(test.bytes), static_cast<std::size_t>(test.leftover));
        }
    }
    EXPECT_EQ(ItemsFile::Decode(items + tail).Encode(), items);
    EXPECT_EQ(ItemsFile::Decode(insideTheBlock).Encode(), items);
    EXPECT_EQ(FixturesFile::Decode(fixtures + tail).Encode(), fixtures);
}

TEST(SaveRecords, OneBadRecordCostsOnlyItself) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ItemsFile written{
        {ItemRecord{1, 1}, ItemRecord{1, 2, {nan, 0, 0}}, std::nullopt, ItemRecord{1, 4, {}, 0, {8, 9}}},
        {ContainerRecord{9, {{0, {}}, {2, {0, nan, 0}}, {4, {}}}}}};
    std::string bytes = written.Encode();
    bytes[30] = 1;  // The first record's kind.

    const ItemsFile read = ItemsFile::Decode(bytes);
    std::vector<std::tuple<std::string, int, std::string>> noted;
    for (const SkippedRecord& record : read.skipped) noted.emplace_back(record.kind, record.place, record.reason);
    EXPECT_THAT(noted, ElementsAre(std::tuple("item", 1, "not an item"), std::tuple("item", 2, "not a position")));
    EXPECT_THAT(ItemsFile::Decode(ItemsFile{{ItemRecord{1, 1}, std::nullopt}}.Encode()).skipped, testing::IsEmpty())
        << "an absent record is no fault";
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_THAT(read.items[0]->substates, ElementsAre(8, 9));
    ASSERT_EQ(read.containers.at(0)->entries.size(), 1u);
    EXPECT_EQ(read.containers[0]->entries[0].id, 4);
}

}  // namespace
}  // namespace dollhouse
