#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/quests/databases.h"

namespace dollhouse {

/// Prepares the folders and files of bonuses and photos, and offers the quest reset.
class ClearQuestDatabase : public Component {
public:
    static void Describe(Class<ClearQuestDatabase>& type);

    void CreateFiles();
    /// Forgets the quests of every floor, and puts every bonus ever earned back into the row. The first-find guide
    /// stays seen. Meant for a scene without quests: those already loaded go on.
    void ClearDataBase();

private:
    void Start() override { CreateFiles(); }

    void ClearPlayerPrefs();
};

/// Keeps the first object that carries it across scene loads, and destroys later ones.
class DontDestroy : public Component {
public:
    void Activate();

private:
    void Awake() override { Activate(); }
};

/// Lists of quest item ids in text files beside the assets, for those who write quest databases.
class SaveAndLoadManager : public Component {
public:
    static void Describe(Class<SaveAndLoadManager>& type);

    /// Adds the ids of Resources/QuestItem.txt, if there is such a file.
    void LoadQuestItems(std::vector<std::int64_t>& ids) const;
    /// Appends to the file of that name in Resources.
    void SaveQuestItem(const QuestItemList& items, const std::string& name) const;

    std::string dataFolder = "assets";
};

}  // namespace dollhouse
