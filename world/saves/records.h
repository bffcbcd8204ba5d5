#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace dollhouse {

// The save files as plain records, and their bytes. docs/save-files.md gives the layouts.
// Encode writes a whole file. Decode throws std::out_of_range when the framing is broken, and leaves out a single
// record that is short, or at a position that is not finite, noting it in `skipped`. A record that
// is damaged further in, such as one not used to its end, is kept as far as it goes and noted there too. An absent
// record is an empty block, and a record of a kind the game passes over is read as one. The counts say how many
// records there are: bytes after them are passed over, and counted in `leftover`.

constexpr std::int32_t SaveVersion = 16;

/// A record that Decode left out, or kept only in part: what it was meant to be, its place in its list counted from 1,
/// and why.
struct SkippedRecord {
    std::string kind;
    int place = 0;
    std::string reason;
    /// What could be read of it is in the file's records.
    bool used = false;
};

struct ItemRecord {
    std::int64_t type = 0;
    std::int64_t id = 0;
    Vec3 position;
    std::int32_t state = 0;
    std::vector<int> substates;
};

struct ContainerRecord {
    struct Entry {
        std::int64_t id = 0;
        Vec3 localPosition;
    };

    std::int64_t id = 0;
    std::vector<Entry> entries;
};

struct ItemsFile {
    static constexpr std::string_view propsBlock = "PropsBlock";
    static constexpr std::string_view containersBlock = "ContainersBlock";

    static ItemsFile Decode(std::string_view bytes);
    std::string Encode() const;

    std::vector<std::optional<ItemRecord>> items;
    std::vector<std::optional<ContainerRecord>> containers;
    std::size_t leftover = 0;
    std::vector<SkippedRecord> skipped;
};

struct CharacterRecord {
    std::int64_t id = 0;
    std::string scene;
    Vec3 position;
    bool facesRight = false;
};

struct CharactersFile {
    /// A character is where `isPlace` says there is such a place, or is damaged and read as in the panel (no scene),
    /// as is one whose scene's name is not text.
    static CharactersFile Decode(std::string_view bytes, const std::function<bool(std::string_view)>& isPlace = {});
    std::string Encode() const;

    std::vector<std::optional<CharacterRecord>> characters;
    std::size_t leftover = 0;
    std::vector<SkippedRecord> skipped;
};

struct FixtureRecord {
    std::int64_t id = 0;
    /// On or off, a position, or a state; the record's kind is one more than the index.
    std::variant<bool, Vec3, std::int32_t> value;
};

struct FixturesFile {
    static FixturesFile Decode(std::string_view bytes);
    std::string Encode() const;

    std::vector<std::optional<FixtureRecord>> fixtures;
    std::size_t leftover = 0;
    std::vector<SkippedRecord> skipped;
};

/// The world switches shared by all floors. A switch whose name cannot be read is left out. A count of 0 or below ends
/// the file.
struct WorldSwitchesFile {
    static constexpr std::int32_t Version = 1;

    struct Switch {
        std::string name;
        std::int32_t state = 0;
    };

    static WorldSwitchesFile Decode(std::string_view bytes);

    std::int32_t version = 0;
    std::vector<Switch> switches;
    std::size_t leftover = 0;
    std::vector<SkippedRecord> skipped;
};

}  // namespace dollhouse
