#include "world/saves/records.h"

#include <stdexcept>

#include "world/packets/packet_vectors.h"

namespace dollhouse {
namespace {

using Tiko3::BytePacketReader;
using Tiko3::BytePacketWriter;

constexpr std::int32_t ItemKind = 0;
constexpr int EntrySize = 20;

template <class Record>
using Records = std::vector<std::optional<Record>>;

/// Far beyond any room; a position out there would only overflow the arithmetic done with it.
bool IsUsable(Vec3 p) {
    return std::abs(p.x) < 1e6f && std::abs(p.y) < 1e6f && std::abs(p.z) < 1e6f;
}

Vec3 ReadPosition(BytePacketReader& reader) {
    const Vec3 position = BytePacketReaderExt::ReadVector3(&reader);
    if (!IsUsable(position)) throw std::out_of_range("not a position");
    return position;
}

void Write(BytePacketWriter& writer, const ItemRecord& item) {
    writer.Write(ItemKind);
    writer.Write(item.type);
    writer.Write(item.id);
    BytePacketWriterExt::Write(&writer, item.position);
    writer.Write(item.state);
    writer.Write(static_cast<std::int32_t>(item.substates.size()));
    for (const std::int32_t substate : item.substates) writer.Write(substate);
}

void Read(BytePacketReader& reader, ItemRecord& item) {
    if (reader.ReadInt() != ItemKind) throw std::out_of_range("not an item");
    item = {reader.ReadLong(), reader.ReadLong(), ReadPosition(reader), reader.ReadInt()};
    if (reader.Size() - reader.CurrentPosition() < 4) return;
    const int count = reader.ReadInt();
    if (count > (reader.Size() - reader.CurrentPosition()) / 4) return;
    for (int i = 0; i < count; ++i) item.substates.push_back(reader.ReadInt());
}

void Write(BytePacketWriter& writer, const ContainerRecord& container) {
    writer.Write(container.id);
    writer.Write(static_cast<std::int32_t>(container.entries.size()));
    for (const ContainerRecord::Entry& entry : container.entries) {
        writer.Write(entry.id);
        BytePacketWriterExt::Write(&writer, entry.localPosition);
    }
}

void Read(BytePacketReader& reader, ContainerRecord& container) {
    container.id = reader.ReadLong();
    for (int count = reader.ReadCount(EntrySize); count > 0; --count) {
        const ContainerRecord::Entry entry{reader.ReadLong(), BytePacketReaderExt::ReadVector3(&reader)};
        if (entry.id != 0 && IsUsable(entry.localPosition)) container.entries.push_back(entry);
    }
}

void Write(BytePacketWriter& writer, const CharacterRecord& character) {
    writer.Write(character.id);
    writer.Write(character.scene);
    BytePacketWriterExt::Write(&writer, character.position);
    writer.Write(std::int32_t{character.facesRight});
}

void Read(BytePacketReader& reader, CharacterRecord& character) {
    character = {reader.ReadLong(), reader.ReadString(), ReadPosition(reader), reader.ReadInt() != 0};
}

void Write(BytePacketWriter& writer, const FixtureRecord& fixture) {
    writer.Write(static_cast<std::int32_t>(fixture.value.index() + 1));
    writer.Write(fixture.id);
    if (const auto* on = std::get_if<bool>(&fixture.value)) writer.Write(*on);
    if (const auto* position = std::get_if<Vec3>(&fixture.value)) BytePacketWriterExt::Write(&writer, *position);
    if (const auto* state = std::get_if<std::int32_t>(&fixture.value)) writer.Write(*state);
}

void Read(BytePacketReader& reader, FixtureRecord& fixture) {
    const std::int32_t kind = reader.ReadInt();
    fixture.id = reader.ReadLong();
    if (kind < 1 || kind > 3) throw std::out_of_range("not a room object");
    if (kind == 1) fixture.value = reader.ReadBoolean();
    if (kind == 2) fixture.value = ReadPosition(reader);
    if (kind == 3) fixture.value = reader.ReadInt();
}

/// A head (the version, or a block's name), a count, and each record as a block of its own.
template <class Head, class Record>
std::string EncodeList(Head head, const Records<Record>& records) {
    BytePacketWriter writer(8, true);
    writer.Write(head);
    writer.Write(static_cast<std::int32_t>(records.size()));
    for (const std::optional<Record>& record : records) {
        BytePacketWriter block(48, true);
        if (record) Write(block, *record);
        writer.Write(block.ToArray());
    }
    return writer.ToArray();
}

std::size_t Unread(const BytePacketReader& reader) {
    return static_cast<std::size_t>(reader.Size() - reader.CurrentPosition());
}

/// What a list of records leaves out: the records it cannot read, and whatever follows the counted ones.
struct Passed {
    std::size_t& leftover;
    std::vector<SkippedRecord>& skipped;
};

/// What follows the counted records is not theirs; it is counted into `leftover` and passed over.
template <class Record, class Head>
Records<Record> DecodeList(std::string_view bytes, Head (BytePacketReader::*readHead)(), std::string_view kind,
                           Passed passed) {
    BytePacketReader reader(bytes);
    (reader.*readHead)();
    Records<Record> records;
    const int count = reader.ReadCount(4);
    for (int place = 1; place <= count; ++place) {
        const std::string block = reader.ReadPacket();
        if (block.empty()) continue;
        try {
            BytePacketReader fields(block);
            Record record;
            Read(fields, record);
            records.emplace_back(std::move(record));
        } catch (const std::out_of_range& damage) {
            // Its length was sound, so the records after it still are.
            passed.skipped.push_back({std::string(kind), place, damage.what()});
        }
    }
    passed.leftover += Unread(reader);
    return records;
}

}  // namespace

std::string ItemsFile::Encode() const {
    BytePacketWriter writer(8, true);
    writer.Write(SaveVersion);
    writer.Write(EncodeList(propsBlock, items));
    writer.Write(EncodeList(containersBlock, containers));
    return writer.ToArray();
}

ItemsFile ItemsFile::Decode(std::string_view bytes) {
    BytePacketReader reader(bytes);
    reader.ReadInt();
    ItemsFile file;
    const Passed passed{file.leftover, file.skipped};
    file.items = DecodeList<ItemRecord>(reader.ReadPacket(), &BytePacketReader::ReadString, "item", passed);
    file.containers =
        DecodeList<ContainerRecord>(reader.ReadPacket(), &BytePacketReader::ReadString, "container", passed);
    file.leftover += Unread(reader);
    return file;
}

std::string CharactersFile::Encode() const {
    return EncodeList(SaveVersion, characters);
}

CharactersFile CharactersFile::Decode(std::string_view bytes) {
    CharactersFile file;
    file.characters =
        DecodeList<CharacterRecord>(bytes, &BytePacketReader::ReadInt, "character", {file.leftover, file.skipped});
    return file;
}

std::string FixturesFile::Encode() const {
    return EncodeList(SaveVersion, fixtures);
}

FixturesFile FixturesFile::Decode(std::string_view bytes) {
    FixturesFile file;
    file.fixtures =
        DecodeList<FixtureRecord>(bytes, &BytePacketReader::ReadInt, "room object", {file.leftover, file.skipped});
    return file;
}

}  // namespace dollhouse
