/*
 * Stores running quests in the preferences as a group of keys for each spot, plus two numbered
 * lists of the item and character ids in use. Ids and item states are written as small JSON texts,
 * and one that cannot be read comes back as an empty optional instead of an exception. The lists
 * repeat what the spots' own keys say, so ReleaseUnclaimed can rebuild them from those keys.
 * Earned bonuses go to a file instead.
 */
#include "game/quests/quest_store.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/date_time.h"
#include "engine/storage/prefs.h"
#include "world/bonus/bonus_files.h"

namespace dollhouse::QuestStore {
namespace {

std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// The result type follows from what `read` returns. Broken JSON, a missing field and a field of
// the wrong type all throw a DataJson exception, so they end alike in nullopt; an empty text does
// too, as it does not parse.
template <class Read>
auto ReadRecord(const std::string& key, Read read) -> std::optional<decltype(read(DataJson()))> {
    try {
        return read(DataJson::parse(Prefs::GetString(key)));
    } catch (const DataJson::exception&) {
        return std::nullopt;
    }
}

/// An id is a whole number as it was written; anything else in its place makes the record unreadable.
std::int64_t IdIn(const DataJson& record, const char* name) {
    const DataJson& value = record.at(name);
    // The library counts unsigned numbers as integers, so one above INT64_MAX, such as
    // 9223372036854775808, needs its own check, or the conversion would change its value. 5.0 is
    // refused as well, being a floating-point number.
    if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
        throw DataJson::type_error::create(302, std::string(name) + " is not an id", &value);
    return value.get<std::int64_t>();
}

}  // namespace

void to_json(DataJson& json, const QuestItems& record) {
    json = {{"ID", record.ID}};
}
void from_json(const DataJson& json, QuestItems& record) {
    record.ID = IdIn(json, "ID");
}

// Spot 7 gets "IsQuest7", "CountQuest7" and so on. These names are the stored format, so changing
// a prefix loses what was saved under the old one.
SpotKeys::SpotKeys(int spot)
    : id(spot),
      isQuest(Numbered("IsQuest", spot)),
      itemCount(Numbered("CountQuest", spot)),
      found(Numbered("SearchObjectsFound", spot)),
      lastFind(Numbered("TimeUntilNextQuest", spot)),
      character(Numbered("CharacterData", spot)),
      bonus(Numbered("Bonus", spot)),
      moment(Numbered("Quest", spot)),
      completed(Numbered("IsActiveQuest", spot)) {}

void SpotKeys::DeleteQuest() const {
    // Covers every possible item instead of trusting the stored count. State keys join spot and
    // item without a separator, which stays unambiguous while items have one digit: spot 1 with an
    // item 10 would share "StateOfQuest110" with spot 11, item 0.
    for (int item = 0; item < ItemsPerQuest; ++item) Prefs::Delete(State(item));
    for (const std::string& key : {isQuest, itemCount, found, lastFind, character, bonus}) Prefs::Delete(key);
}

void SpotKeys::DeleteCooldown() const {
    Prefs::Delete(moment);
    Prefs::Delete(completed);
}

int IdList::Count() const {
    return Prefs::GetInt(countKey);
}

std::vector<std::int64_t> IdList::Read() const {
    std::vector<std::int64_t> ids;
    for (int index = 0; index < Count(); ++index) {
        const auto id = ReadId(Key(index));
        // Stopping here makes the result shorter than Count(), which is how Retain and Remove
        // notice a damaged list.
        if (!id) break;
        ids.push_back(*id);
    }
    return ids;
}

void IdList::Add(std::int64_t id) const {
    // With a count of 2 the entry goes to index 2 and the count then becomes 3. Until the count is
    // raised, Read does not see the new entry.
    WriteId(Key(Count()), id);
    Prefs::SetInt(countKey, Count() + 1);
}

namespace {

/// Writes the list anew, without gaps; the count stays written when it falls to 0.
void Rewrite(const IdList& list, const std::vector<std::int64_t>& entries) {
    // The old entries go first, since a shorter list would leave its former tail behind. Add takes
    // its index from the count, so that must be 0 before the loop.
    list.Delete();
    Prefs::SetInt(list.countKey, 0);
    for (std::int64_t entry : entries) list.Add(entry);
}

}  // namespace

void IdList::Retain(const std::vector<std::int64_t>& ids) const {
    std::vector<std::int64_t> entries = Read();
    // Rewriting after a partial read would lose the entries behind the unreadable one.
    if (std::ssize(entries) != Count()) return;
    std::erase_if(entries, [&](std::int64_t entry) { return std::ranges::find(ids, entry) == ids.end(); });
    Rewrite(*this, entries);
}

void IdList::Remove(const std::vector<std::int64_t>& ids) const {
    std::vector<std::int64_t> entries = Read();
    if (std::ssize(entries) != Count()) return;
    for (std::int64_t id : ids) {
        // Only the first match goes: removing 4 from 4, 7, 4 leaves 7, 4. An id that is not listed
        // is passed over.
        if (const auto entry = std::ranges::find(entries, id); entry != entries.end()) entries.erase(entry);
    }
    Rewrite(*this, entries);
}

void IdList::Delete() const {
    // The first 18 * 3 = 54 indexes are cleared even across gaps and without a usable count.
    // Beyond them the loop goes on until a key is missing.
    for (int index = 0; index < SpotCount * ItemsPerQuest || Prefs::Has(Key(index)); ++index) Prefs::Delete(Key(index));
    Prefs::Delete(countKey);
}

namespace {

std::vector<std::int64_t> IdsOf(const QuestItemList& items) {
    std::vector<std::int64_t> ids;
    for (const auto& item : items) ids.push_back(item->id);
    return ids;
}

}  // namespace

void SaveItemQuest(const QuestItemList& items) {
    for (std::int64_t id : IdsOf(items)) Items.Add(id);
}

void RemoveIDItems(const QuestItemList& items) {
    Items.Remove(IdsOf(items));
}

void SaveIDCharacter(std::int64_t id) {
    Characters.Add(id);
}

void RemoveIDCharacter(std::int64_t id) {
    Characters.Remove({id});
}

void SaveBonusQuest(std::int64_t typeID) {
    // The line break separates this id from the next one appended.
    if (!BonusFiles::Append(BonusFiles::EarnedPath(), BonusFiles::Format({typeID}) + "\n"))
        Log::Error("The earned bonus " + std::to_string(typeID) + " could not be noted");
}

void ReleaseUnclaimed() {
    std::vector<std::int64_t> items;
    std::vector<std::int64_t> characters;
    for (int spot = 0; spot < SpotCount; ++spot) {
        const SpotKeys keys(spot);
        // A spot whose flag is still set keeps its claim, so an ended quest's keys must be deleted
        // before this is called for its ids to be freed.
        if (Prefs::GetInt(keys.isQuest) == 0) continue;
        if (const auto character = ReadId(keys.character)) characters.push_back(*character);
        // Tries all three states without reading the item count, so a lost count does not release
        // items still in use.
        for (int item = 0; item < ItemsPerQuest; ++item) {
            if (const auto state = ReadState(keys.State(item))) items.push_back(state->id);
        }
    }
    Items.Retain(items);
    Characters.Retain(characters);
}

void WriteId(const std::string& key, std::int64_t id) {
    Prefs::SetString(key, DataJson(QuestItems{id}).dump());
}

std::optional<std::int64_t> ReadId(const std::string& key) {
    return ReadRecord(key, [](const DataJson& record) { return record.get<QuestItems>().ID; });
}

void WriteState(const std::string& key, const QuestItem& item) {
    const DataJson record{{"nameScene", item.nameScene},
                          {"isComplete", item.isComplete},
                          {"isLocked", item.isLocked},
                          {"id", item.id},
                          {"nameItem", item.nameItem}};
    Prefs::SetString(key, record.dump());
}

std::optional<QuestItem> ReadState(const std::string& key) {
    return ReadRecord(key, [](const DataJson& record) {
        // The two names fall back to empty when missing, but the id and both flags are required,
        // and without them the whole state is unreadable.
        return QuestItem{record.value("nameScene", ""), IdIn(record, "id"), record.value("nameItem", ""),
                         record.at("isComplete").get<bool>(), record.at("isLocked").get<bool>()};
    });
}

void WriteNow(const std::string& key) {
    Prefs::SetString(key, DateTime::Now().ToString());
}

std::optional<double> SecondsSince(const std::string& key) {
    if (!Prefs::Has(key)) return std::nullopt;
    const auto date = DateTime::Parse(Prefs::GetString(key));
    // Infinity exceeds any finite wait, so a comparison with a cooldown treats it as over.
    if (!date) return std::numeric_limits<double>::infinity();
    // The result is negative when the stored moment lies ahead of now, as after the clock is set
    // back.
    return std::chrono::duration<double>(Clock::Now() - date->Moment()).count();
}

}  // namespace dollhouse::QuestStore
