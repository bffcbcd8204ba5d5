#include "world/saves/records.h"

#include <fmt/core.h>

#include <stdexcept>

#include "world/packets/byte_getter_extend.h"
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

// Each Read takes one record from its own block. It throws when nothing of the record can be used, and answers false
// for a record of a kind that the game passes over. A record damaged further in is read as far as it goes, and what
// is wrong with it is put in `fault`.

void Write(BytePacketWriter& writer, const ItemRecord& item) {
    writer.Write(ItemKind);
    writer.Write(item.type);
    writer.Write(item.id);
    BytePacketWriterExt::Write(&writer, item.position);
    writer.Write(item.state);
    writer.Write(static_cast<std::int32_t>(item.substates.size()));
    for (const std::int32_t substate : item.substates) writer.Write(substate);
}

bool Read(BytePacketReader& reader, ItemRecord& item, std::string& fault) {
    if (reader.ReadInt() != ItemKind) return false;
    item = {reader.ReadLong(), reader.ReadLong(), ReadPosition(reader), reader.ReadInt()};
    // Substates are applied only when all of them are there.
    if (reader.Size() - reader.CurrentPosition() < 4) {
        if (reader.CurrentPosition() == reader.Size()) fault = "no count of substates";
        return true;
    }
    const int count = reader.ReadInt();
    const int room = (reader.Size() - reader.CurrentPosition()) / 4;
    if (count < 0 || count > room) {
        fault = fmt::format("{} substates counted, room for {}", count, room);
        return true;
    }
    for (int i = 0; i < count; ++i) item.substates.push_back(reader.ReadInt());
    return true;
}

void Write(BytePacketWriter& writer, const ContainerRecord& container) {
    writer.Write(container.id);
    writer.Write(static_cast<std::int32_t>(container.entries.size()));
    for (const ContainerRecord::Entry& entry : container.entries) {
        writer.Write(entry.id);
        BytePacketWriterExt::Write(&writer, entry.localPosition);
    }
}

bool Read(BytePacketReader& reader, ContainerRecord& container, std::string& fault) {
    container.id = reader.ReadLong();
    const int count = reader.ReadCount(EntrySize);
    for (int place = 1; place <= count; ++place) {
        const ContainerRecord::Entry entry{reader.ReadLong(), BytePacketReaderExt::ReadVector3(&reader)};
        // An entry without an item is passed over; one without a place is damage.
        if (entry.id == 0) continue;
        if (IsUsable(entry.localPosition)) {
            container.entries.push_back(entry);
        } else if (fault.empty()) {
            fault = fmt::format("entry {} is not at a position", place);
        }
    }
    return true;
}

void Write(BytePacketWriter& writer, const CharacterRecord& character) {
    writer.Write(character.id);
    writer.Write(character.scene);
    BytePacketWriterExt::Write(&writer, character.position);
    writer.Write(std::int32_t{character.facesRight});
}

// A scene's name that is not text names no place, so the character is read as in the panel, where the child finds it.
bool Read(BytePacketReader& reader, CharacterRecord& character, std::string& fault) {
    character.id = reader.ReadLong();
    character.scene = reader.ReadPacket();
    if (!Tiko3::ByteGetterExtend::IsUTF8(character.scene)) {
        fault = "its scene's name is not UTF-8";
        character.scene.clear();
    }
    character.position = ReadPosition(reader);
    character.facesRight = reader.ReadInt() != 0;
    return true;
}

void Write(BytePacketWriter& writer, const FixtureRecord& fixture) {
    writer.Write(static_cast<std::int32_t>(fixture.value.index() + 1));
    writer.Write(fixture.id);
    if (const auto* on = std::get_if<bool>(&fixture.value)) writer.Write(*on);
    if (const auto* position = std::get_if<Vec3>(&fixture.value)) BytePacketWriterExt::Write(&writer, *position);
    if (const auto* state = std::get_if<std::int32_t>(&fixture.value)) writer.Write(*state);
}

bool Read(BytePacketReader& reader, FixtureRecord& fixture, std::string&) {
    const std::int32_t kind = reader.ReadInt();
    if (kind < 1 || kind > 3) return false;
    fixture.id = reader.ReadLong();
    if (kind == 1) fixture.value = reader.ReadBoolean();
    if (kind == 2) fixture.value = ReadPosition(reader);
    if (kind == 3) fixture.value = reader.ReadInt();
    return true;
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
/// `vet` looks at every record that is used, and may find a fault in it or mend it.
template <class Record, class Head>
Records<Record> DecodeList(std::string_view bytes, Head (BytePacketReader::*readHead)(), std::string_view kind,
                           Passed passed, const std::function<void(Record&, std::string&)>& vet = {}) {
    BytePacketReader reader(bytes);
    (reader.*readHead)();
    Records<Record> records;
    const int count = reader.ReadCount(4);
    for (int place = 1; place <= count; ++place) {
        const std::string block = reader.ReadPacket();
        Record record;
        std::string fault;
        try {
            BytePacketReader fields(block);
            if (block.empty() || !Read(fields, record, fault)) continue;
            if (fault.empty() && Unread(fields) > 0) fault = fmt::format("{} bytes after its fields", Unread(fields));
            if (vet) vet(record, fault);
        } catch (const std::out_of_range& damage) {
            // Its length was sound, so the records after it still are.
            passed.skipped.push_back({std::string(kind), place, damage.what()});
            continue;
        }
        records.emplace_back(std::move(record));
        if (!fault.empty()) passed.skipped.push_back({std::string(kind), place, fault, true});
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

CharactersFile CharactersFile::Decode(std::string_view bytes, const std::function<bool(std::string_view)>& isPlace) {
    CharactersFile file;
    // A character on no place goes to the panel, and is written as being there.
    const auto vet = [&](CharacterRecord& character, std::string& fault) {
        if (!isPlace || isPlace(character.scene)) return;
        if (fault.empty()) fault = fmt::format("no place is named \"{}\"", character.scene);
        character.scene.clear();
    };
    file.characters =
        DecodeList<CharacterRecord>(bytes, &BytePacketReader::ReadInt, "character", {file.leftover, file.skipped}, vet);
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

WorldSwitchesFile WorldSwitchesFile::Decode(std::string_view bytes) {
    BytePacketReader reader(bytes);
    WorldSwitchesFile file;
    file.version = reader.ReadInt();
    if (file.version != Version) return file;
    // A count of none, or below, leaves nothing to read, and nothing is wrong with the file.
    if (int at = reader.CurrentPosition(); BytePacketReader::ReadInt(bytes, at) <= 0) return file;
    // The switches are not blocks of their own: a name that cannot be read still has a sound length.
    const int count = reader.ReadCount(8);
    for (int place = 1; place <= count; ++place) {
        const std::string name = reader.ReadPacket();
        const std::int32_t state = reader.ReadInt();
        if (name.empty()) {
            file.skipped.push_back({"switch", place, "it has no name"});
        } else if (!Tiko3::ByteGetterExtend::IsUTF8(name)) {
            file.skipped.push_back({"switch", place, "its name is not UTF-8"});
        } else {
            file.switches.push_back({name, state});
        }
    }
    file.leftover = Unread(reader);
    return file;
}

}  // namespace dollhouse
