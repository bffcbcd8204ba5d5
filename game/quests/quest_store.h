#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/quests/databases.h"

/// How quests are kept in the preference store. No key names a floor: spot ids are unique across the game.
namespace dollhouse::QuestStore {

constexpr int SpotCount = 18;
constexpr int ItemsPerQuest = 3;

constexpr std::string_view CountAllQuests = "CountAllQuests";
constexpr std::string_view CountAllCompleteQuest = "CountAllCompleteQuest";
constexpr std::string_view FirstStart = "FirstStart";

/// The keys of one spot.
struct SpotKeys {
    explicit SpotKeys(int spot);

    std::string State(int item) const { return "StateOfQuest" + std::to_string(id) + std::to_string(item); }
    /// Deletes what describes a running quest, and leaves what keeps the spot closed.
    void DeleteQuest() const;
    void DeleteCooldown() const;

    int id;
    std::string isQuest, itemCount, found, lastFind, character, bonus;
    /// The last save of the running quest, and then the moment it ended.
    std::string moment;
    std::string completed;
};

/// Numbered {"ID":n} records with a count: what the running quests of all floors have reserved.
struct IdList {
    std::string Key(int index) const { return std::string(prefix) + std::to_string(index); }
    int Count() const;
    /// Stops at the first entry that is missing or unreadable.
    std::vector<std::int64_t> Read() const;
    void Add(std::int64_t id) const;
    /// Drops the other entries and closes the gaps. A list that cannot be read whole is left alone.
    void Retain(const std::vector<std::int64_t>& ids) const;
    /// Drops one entry per id given and closes the gaps, so that a quest takes back only what it reserved. A list
    /// that cannot be read whole is left alone.
    void Remove(const std::vector<std::int64_t>& ids) const;
    void Delete() const;

    std::string_view prefix;
    std::string_view countKey;
};

constexpr IdList Items{"ItemOfQuest", "CountQuestItems"};
constexpr IdList Characters{"CharacterCompletesAQuest", "CountOfCharactersCompletingQuest"};

/// Reserves a new quest's items on the list of items in use.
void SaveItemQuest(const QuestItemList& items);
/// Frees an ended quest's items.
void RemoveIDItems(const QuestItemList& items);
/// Marks a character as busy with a quest.
void SaveIDCharacter(std::int64_t id);
/// Frees a character whose quest ended.
void RemoveIDCharacter(std::int64_t id);
/// Notes a reward in the file of earned bonuses; a failure is logged, and the reward stays given.
void SaveBonusQuest(std::int64_t typeID);

/// Takes off both lists whatever no running quest's keys name, so that a quest frees its items and its character
/// even when its own record of them is lost.
void ReleaseUnclaimed();

/// The record of one id, kept as JSON: an item that a running quest holds ("ItemOfQuest" + n), and in the same form
/// a character on a quest.
struct QuestItems {
    std::int64_t ID = 0;
};

void WriteId(const std::string& key, std::int64_t id);
std::optional<std::int64_t> ReadId(const std::string& key);
void WriteState(const std::string& key, const QuestItem& item);
std::optional<QuestItem> ReadState(const std::string& key);

void WriteNow(const std::string& key);
/// Nothing without the key. A text that is no date counts as infinitely long ago.
std::optional<double> SecondsSince(const std::string& key);

}  // namespace dollhouse::QuestStore
