#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data.h"

namespace dollhouse {

class QvPropsData;
class Sprite;

/// A thing that a quest may ask for. In data it is the name of the item's template.
struct QuestItem {
    static QuestItem FromData(const DataNode& data);

    void Reset() {
        isComplete = false;
        isLocked = true;
    }

    std::string nameScene;
    std::int64_t id = 0;
    std::string nameItem;
    bool isComplete = false;
    bool isLocked = true;
};

/// A quest's items are its database's own records, not copies.
using QuestItemList = std::vector<std::shared_ptr<QuestItem>>;

/// What one floor's quests may ask for: the list in assets/settings/quests/NAME.json.
class QuestItemDatabase {
public:
    static std::shared_ptr<QuestItemDatabase> LoadAsset(const std::string& name);
    static std::vector<std::shared_ptr<QuestItemDatabase>> LoadAll();

    const QuestItemList& GetQuestions() const { return _questItem; }

private:
    QuestItemList _questItem;
};

struct BonusItem {
    std::int64_t ID = 0;
    std::string nameItem;
};

/// What a quest may pay: the item templates of one folder, which is the database's name.
class BonusItemDatabase {
public:
    static std::shared_ptr<BonusItemDatabase> LoadAsset(const std::string& folder);

    const std::vector<BonusItem>& GetQuestions() const { return _questItem; }

private:
    std::vector<BonusItem> _questItem;
};

/// The first picture in an item's objects.
std::shared_ptr<Sprite> PictureOf(const QvPropsData& item);
/// That of a type's template; null when the library has none.
std::shared_ptr<Sprite> GetPropSpriteOnID(std::int64_t typeID);
Ref<QvPropsData> PropsTemplateOf(std::int64_t typeID);

}  // namespace dollhouse
