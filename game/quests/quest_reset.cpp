#include "game/quests/quest_reset.h"

#include "engine/assets/class.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/quests/quest_store.h"
#include "world/bonus/bonus_files.h"

namespace dollhouse {
namespace {

constinit RunLocal<Ref<DontDestroy>> kept;

}  // namespace

void ClearQuestDatabase::Describe(Class<ClearQuestDatabase>& type) {
    type.Operation("ClearDataBase", &ClearQuestDatabase::ClearDataBase);
}

void ClearQuestDatabase::CreateFiles() {
    Files::MakeFolder(BonusFiles::Folder());
    Files::MakeFolder(Files::PersistentFolder() + "/Resources/Screenshot");
    for (const std::string& path : {BonusFiles::WaitingPath(), BonusFiles::EarnedPath()}) {
        if (!Files::Exists(path)) Files::Replace(path, "");
    }
}

void ClearQuestDatabase::ClearDataBase() {
    // The row's file is replaced only by what can be read in its place: emptied, it would take from the child the
    // bonuses waiting in the row along with those that could not be read.
    if (const auto earned = BonusFiles::Read(BonusFiles::EarnedPath()))
        BonusFiles::Write(BonusFiles::WaitingPath(), *earned);
    ClearPlayerPrefs();
    for (const auto& database : QuestItemDatabase::LoadAll()) {
        for (const auto& item : database->GetQuestions()) item->Reset();
    }
}

void ClearQuestDatabase::ClearPlayerPrefs() {
    // Every spot id of the game, not the "CountAllQuests" of the floor started last: that counts only that floor's
    // spots, while the ids run on across the floors, and a count lost or damaged would leave quests behind whose
    // items and characters the lists below no longer hold.
    for (int spot = 0; spot < QuestStore::SpotCount; ++spot) {
        const QuestStore::SpotKeys keys(spot);
        keys.DeleteQuest();
        keys.DeleteCooldown();
    }
    QuestStore::Items.Delete();
    QuestStore::Characters.Delete();
    Prefs::Delete(QuestStore::CountAllQuests);
    Prefs::Save();
}

void DontDestroy::Activate() {
    if (*kept == this) return;
    if (*kept) return Destroy(GetObject());
    *kept = this;
    GetObject()->KeepAcrossLoads();
}

void SaveAndLoadManager::Describe(Class<SaveAndLoadManager>& type) {
    type.Field("dataFolder", &SaveAndLoadManager::dataFolder);
}

void SaveAndLoadManager::LoadQuestItems(std::vector<std::int64_t>& ids) const {
    for (std::int64_t id : BonusFiles::Parse(Files::Read(dataFolder + "/Resources/QuestItem.txt").value_or("")))
        ids.push_back(id);
}

void SaveAndLoadManager::SaveQuestItem(const QuestItemList& items, const std::string& name) const {
    std::vector<std::int64_t> ids;
    for (const auto& item : items) ids.push_back(item->id);
    BonusFiles::Append(dataFolder + "/Resources/" + Files::SafeName(name), BonusFiles::Format(ids));
}

}  // namespace dollhouse
