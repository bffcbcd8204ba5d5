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
    if (const auto earned = BonusFiles::Read(BonusFiles::EarnedPath()))
        BonusFiles::Write(BonusFiles::WaitingPath(), *earned);
    ClearPlayerPrefs();
    for (const auto& database : QuestItemDatabase::LoadAll()) {
        for (const auto& item : database->GetQuestions()) item->Reset();
    }
}

void ClearQuestDatabase::ClearPlayerPrefs() {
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
