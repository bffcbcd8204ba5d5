/*
 * Checks the save files from both ends: exact bytes when encoded, and what decoding keeps, notes
 * or refuses when the bytes are damaged. Small helpers build files from the inside out: Fields
 * lays out values, Item and Entry make records, and List, Versioned and Items frame them, so that
 * a test can put in wrong counts. Broken framing throws, whereas damage within a record is noted
 * in `skipped` and decoding goes on.
 */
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
        // Hex digits must come in pairs, with spaces between pairs only: the i++ here and the one
        // in the loop step over both digits.
        if (hex[i] != ' ') bytes += static_cast<char>(std::stoi(std::string(hex.substr(i++, 2)), nullptr, 16));
    }
    return bytes;
}

const ItemsFile Sample{{ItemRecord{5, 7, {1, 2, 0}}}, {ContainerRecord{9, {{7, {1, 2, 0}}}}}};

TEST(SaveRecords, TheFilesAreExactToTheByte) {
    // Lengths count the bytes after them. The props block is 0x3E, or 62: 14 for its name with the
    // name's length, 4 for the count, 4 for the record's length and 40 for the record.
    EXPECT_EQ(Sample.Encode(),
              Bytes("10000000 3E000000 0A000000") + "PropsBlock" +
                  Bytes("01000000 28000000 00000000 0500000000000000 0700000000000000 0000803F 00000040 00000000 "
                        "00000000 00000000") +
                  Bytes("3B000000 0F000000") + "ContainersBlock" +
                  Bytes("01000000 20000000 0900000000000000 01000000 0700000000000000 0000803F 00000040 00000000"));
    // 0x1D is 29 bytes: 8 for the id, 5 for the name with its length, 12 for the position and 4
    // for facesRight. The nullopt comes out as a length of 0.
    EXPECT_EQ(
        (CharactersFile{{CharacterRecord{3, "A", {1, 2, 0}, true}, std::nullopt}}.Encode()),
        Bytes("10000000 02000000 1D000000 0300000000000000 01000000 41 0000803F 00000040 00000000 01000000 00000000"));
    // The type of the state decides the number in front of the id: 1 for bool, 2 for a position, 3
    // for an int. The lengths follow from it: 13, 24 and 16 bytes.
    EXPECT_EQ((FixturesFile{{FixtureRecord{4, true}, FixtureRecord{5, Vec3(1, 2, 0)}, FixtureRecord{6, 2}}}.Encode()),
              Bytes("10000000 03000000 0D000000 01000000 0400000000000000 01"
                    "18000000 02000000 0500000000000000 0000803F 00000040 00000000"
                    "10000000 03000000 0600000000000000 02000000"));
}

TEST(SaveRecords, BrokenFramingIsFoundWhereverTheFileIsCut) {
    const std::string whole = Sample.Encode();
    // The whole file has 133 bytes; it is cut to lengths from 0 to 132.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(ItemsFile::Decode(whole.substr(0, length)), std::out_of_range) << length;
    }
}

// Gives the three Decode functions one signature for the table below, as CharactersFile::Decode
// can take a second argument.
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
    // A real leftover is never negative, so -1 can stand for a decode that must throw.
    constexpr int Broken = -1;
    const struct {
        const char* what;
        std::size_t (*decode)(std::string_view);
        // In the last two rows the tail is no help: three bytes are too few for a second record's
        // length, and a record length of 17 reaches one byte past the end.
        std::string bytes;
        // Bytes not covered by the counts. With no item counted, the record's length and its 40
        // bytes are left, 44 in all.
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

using Noted = std::vector<std::tuple<std::string, int, std::string, bool>>;

// Tuples can be compared as a whole. The place counts records from 1, and the last member tells
// whether the record was kept.
Noted NotedOf(const std::vector<SkippedRecord>& skipped) {
    Noted noted;
    for (const SkippedRecord& record : skipped)
        noted.emplace_back(record.kind, record.place, record.reason, record.used);
    return noted;
}

/// The bytes of the values one after another, as a record or a file is made of them.
template <class... Values>
std::string Fields(Values... values) {
    // The type of each argument sets its width: 0 takes four bytes, std::int64_t{5} eight, true
    // one. Texts get their length in front.
    Tiko3::BytePacketWriter writer(8, true);
    (writer.Write(values), ...);
    return writer.ToArray();
}

std::string List(std::string_view head, const std::vector<std::string>& blocks) {
    std::string list = Fields(head, static_cast<std::int32_t>(blocks.size()));
    for (const std::string& block : blocks) list += Fields(std::string_view(block));
    return list;
}

/// A file of characters or of room objects.
std::string Versioned(const std::vector<std::string>& blocks) {
    // The empty head leaves just its four-byte length, which substr cuts off; version, count and
    // blocks remain.
    return Fields(SaveVersion) + List("", blocks).substr(4);
}

std::string Items(const std::vector<std::string>& items, const std::vector<std::string>& containers = {}) {
    return Fields(SaveVersion, std::string_view(List("PropsBlock", items)),
                  std::string_view(List("ContainersBlock", containers)));
}

// The fixed fields take 36 bytes. The first of the substates is their count and the others their
// values, so a test can make the two disagree or leave the count out.
template <class... Substates>
std::string Item(std::int64_t id, Substates... substates) {
    return Fields(0, std::int64_t{5}, id, 1.f, 2.f, 0.f, 0, substates...);
}

std::string Entry(std::int64_t id, float x = 1) {
    return Fields(id, x, 0.f, 0.f);
}

TEST(SaveRecords, OneBadRecordCostsOnlyItself) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four item records go in and two come out: the second has NaN for x and is noted, the empty
    // third is passed over without a note.
    const ItemsFile written{
        {ItemRecord{1, 1}, ItemRecord{1, 2, {nan, 0, 0}}, std::nullopt, ItemRecord{1, 4, {}, 0, {8, 9}}},
        {ContainerRecord{9, {{0, {}}, {2, {0, nan, 0}}, {4, {}}}}}};

    const ItemsFile read = ItemsFile::Decode(written.Encode());
    EXPECT_THAT(NotedOf(read.skipped), ElementsAre(std::tuple("item", 2, "not a position", false),
                                                   std::tuple("container", 1, "entry 2 is not at a position", true)));
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_THAT(read.items[1]->substates, ElementsAre(8, 9));
    // Entry 1 has id 0 and goes without a note, entry 2 is noted for its NaN, and the container
    // stays with entry 3.
    ASSERT_EQ(read.containers.at(0)->entries.size(), 1u);
    EXPECT_EQ(read.containers[0]->entries[0].id, 4);
}

TEST(SaveRecords, WhatTheGamePassesOverIsNoDamage) {
    // An empty record, an item of another kind, a container entry without an item, a room object of another kind.
    const ItemsFile items = ItemsFile::Decode(
        Items({"", Fields(1, std::int64_t{5}), Item(7, 0)}, {Fields(std::int64_t{9}, 2) + Entry(0) + Entry(7)}));
    EXPECT_THAT(items.skipped, testing::IsEmpty());
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items[0]->id, 7);
    ASSERT_EQ(items.containers.at(0)->entries.size(), 1u);
    const FixturesFile fixtures =
        FixturesFile::Decode(Versioned({Fields(4, std::int64_t{3}, 0), Fields(1, std::int64_t{4}, true)}));
    EXPECT_THAT(fixtures.skipped, testing::IsEmpty());
    ASSERT_EQ(fixtures.fixtures.size(), 1u);
    EXPECT_EQ(fixtures.fixtures[0]->id, 4);
}

TEST(SaveRecords, DamageInsideARecordIsNotedAndWhatCanBeUsedIsUsed) {
    constexpr std::int32_t Huge = std::numeric_limits<std::int32_t>::max();
    // One item and one container per row, one of the two damaged. The other must come through
    // whole.
    const struct {
        const char* what;
        // In the last row 30 bytes end inside the third coordinate, which starts at 28.
        std::string item;
        std::string container;
        Noted noted;
        // When the count is negative or more than there is room for, no substate is taken, not
        // even the ones that are there.
        std::size_t substates;
        // An entry stays even when item 7 itself could not be read.
        std::size_t entries;
    } cases[] = {
        {"a container's count made smaller",
         Item(7, 0),
         Fields(std::int64_t{9}, 1) + Entry(7) + Entry(8),
         {{"container", 1, "20 bytes after its fields", true}},
         0,
         1},
        {"a container's count made 0",
         Item(7, 0),
         Fields(std::int64_t{9}, 0) + Entry(7),
         {{"container", 1, "20 bytes after its fields", true}},
         0,
         0},
        {"an entry at no position",
         Item(7, 0),
         Fields(std::int64_t{9}, 2) + Entry(7, 1e30f) + Entry(8),
         {{"container", 1, "entry 1 is not at a position", true}},
         0,
         1},
        {"more substates counted than there are",
         Item(7, 5, 1, 2),
         Fields(std::int64_t{9}, 1) + Entry(7),
         {{"item", 1, "5 substates counted, room for 2", true}},
         0,
         1},
        {"a negative count of substates",
         Item(7, -1),
         Fields(std::int64_t{9}, 1) + Entry(7),
         {{"item", 1, "-1 substates counted, room for 0", true}},
         0,
         1},
        {"a huge count of substates",
         Item(7, Huge, 1),
         Fields(std::int64_t{9}, 1) + Entry(7),
         {{"item", 1, "2147483647 substates counted, room for 1", true}},
         0,
         1},
        {"no count of substates",
         Item(7),
         Fields(std::int64_t{9}, 1) + Entry(7),
         {{"item", 1, "no count of substates", true}},
         0,
         1},
        {"bytes after the substates",
         Item(7, 1, 4, 4),
         Fields(std::int64_t{9}, 1) + Entry(7),
         {{"item", 1, "4 bytes after its fields", true}},
         1,
         1},
        {"a record read past its end",
         Item(7, 0).substr(0, 30),
         Fields(std::int64_t{9}, 1) + Entry(7),
         {{"item", 1, "No 4 bytes at 28 in a packet of 30", false}},
         0,
         1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const ItemsFile read = ItemsFile::Decode(Items({test.item}, {test.container}));
        EXPECT_EQ(NotedOf(read.skipped), test.noted);
        // An item is missing only where the note is about an item that was not used.
        EXPECT_EQ(read.items.size(), std::get<3>(test.noted[0]) || std::get<0>(test.noted[0]) == "container" ? 1u : 0u);
        if (!read.items.empty()) {
            EXPECT_EQ(read.items[0]->substates.size(), test.substates);
        }
        EXPECT_EQ(read.containers.at(0)->entries.size(), test.entries);
    }
}

TEST(SaveRecords, ANameThatIsNotWholeTextOrNamesNoPlaceIsNoted) {
    // \xC3 starts a character of two bytes, and the second is missing.
    const std::string bad = "Floor\xC3";
    const auto character = [](std::string_view scene) { return Fields(std::int64_t{140}, scene, 1.f, 2.f, 0.f, 1); };
    // The last one has both an unknown name and a surplus byte; the byte is what gets noted.
    const std::string characters =
        Versioned({character("Lift"), character(bad), character("Hypermarket_Floo"), character("Nowhere") + "\1"});
    // The second argument tells Decode which names are places; here only "Lift" and the empty name
    // are.
    const CharactersFile read =
        CharactersFile::Decode(characters, [](std::string_view name) { return name.empty() || name == "Lift"; });
    EXPECT_THAT(NotedOf(read.skipped),
                ElementsAre(std::tuple("character", 2, "its scene's name is not UTF-8", true),
                            std::tuple("character", 3, "no place is named \"Hypermarket_Floo\"", true),
                            std::tuple("character", 4, "1 bytes after its fields", true)));
    ASSERT_EQ(read.characters.size(), 4u);
    EXPECT_EQ(read.characters[0]->scene, "Lift");
    // Trouble with the name costs only the scene, which becomes empty; position and direction
    // stay.
    for (std::size_t i = 1; i < read.characters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.characters[i]->scene, "") << "read as in the panel";
        EXPECT_EQ(read.characters[i]->position, Vec3(1, 2, 0));
        EXPECT_TRUE(read.characters[i]->facesRight);
    }

    // Switches have no lengths around them, so a bad one must be read through its state to find
    // the next.
    const std::string switches =
        Fields(std::int32_t{1}, std::int32_t{4}, std::string_view("A"), 1, std::string_view(bad), 2,
               std::string_view(""), 3, std::string_view("\xE2\x80\x94"), 4);
    const WorldSwitchesFile file = WorldSwitchesFile::Decode(switches + "\1");
    EXPECT_THAT(NotedOf(file.skipped), ElementsAre(std::tuple("switch", 2, "its name is not UTF-8", false),
                                                   std::tuple("switch", 3, "it has no name", false)));
    ASSERT_EQ(file.switches.size(), 2u);
    EXPECT_EQ(file.switches[1].name, "\xE2\x80\x94");
    EXPECT_EQ(file.switches[1].state, 4);
    EXPECT_EQ(file.leftover, 1u);

    // A count of none, or below, ends the file: what follows is not read.
    for (const std::int32_t count : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        const WorldSwitchesFile none = WorldSwitchesFile::Decode(Fields(std::int32_t{1}, count) + "\1\2");
        // Two bytes follow the count, yet leftover stays 0.
        EXPECT_TRUE(none.switches.empty() && none.skipped.empty() && none.leftover == 0) << count;
    }
}

}  // namespace
}  // namespace dollhouse
