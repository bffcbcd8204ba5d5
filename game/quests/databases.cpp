/*
 * Builds the lists of quest and bonus items from assets and finds an item's template or picture by
 * type id. Quest items come from a data file of template names, bonus items from the templates in
 * a folder, and both take their id and name from the loaded template.
 */
#include "game/quests/databases.h"

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/render/sprite_renderer.h"
#include "world/props/props_data.h"
#include "world/registry/libraries.h"

namespace dollhouse {

QuestItem QuestItem::FromData(const DataNode& data) {
    const auto item = Templates::Load<QvPropsData>(data.AsString());
    // The next line dereferences item, so this relies on Fail not returning.
    if (!item) data.Fail("there is no item template \"" + data.AsString() + "\"");
    // The scene name stays empty here; LoadAsset fills it in with the database's own name.
    return {"", item->PropsTypeID(), item->Name()};
}

std::shared_ptr<QuestItemDatabase> QuestItemDatabase::LoadAsset(const std::string& name) {
    const auto data = Resources::ReadData("settings/quests/" + name + ".json");
    if (!data) return nullptr;
    auto database = std::make_shared<QuestItemDatabase>();
    for (const DataNode& entry : data->Elements()) {
        database->_questItem.push_back(std::make_shared<QuestItem>(QuestItem::FromData(entry)));
        database->_questItem.back()->nameScene = name;
    }
    return database;
}

std::vector<std::shared_ptr<QuestItemDatabase>> QuestItemDatabase::LoadAll() {
    std::vector<std::shared_ptr<QuestItemDatabase>> all;
    for (const std::string& name : Resources::List("settings/quests", ".json"))
        all.push_back(Resources::Load<QuestItemDatabase>(name));
    return all;
}

std::shared_ptr<BonusItemDatabase> BonusItemDatabase::LoadAsset(const std::string& folder) {
    auto database = std::make_shared<BonusItemDatabase>();
    for (const std::string& name : Templates::List(folder)) {
        // A template that does not load as an item is passed over, whereas an unknown name in a
        // quest list is an error.
        if (const auto item = Templates::Load<QvPropsData>(name))
            database->_questItem.push_back({item->PropsTypeID(), item->Name()});
    }
    return database;
}

std::shared_ptr<Sprite> PictureOf(const QvPropsData& item) {
    // Inactive objects are searched too, so a picture is found even where its object is switched
    // off.
    const auto renderer = item.GetComponentInChildren<SpriteRenderer>(Search::IncludeInactive);
    return renderer ? renderer->GetSprite() : nullptr;
}

Ref<QvPropsData> PropsTemplateOf(std::int64_t typeID) {
    const auto library = QvPropsLibrary::Instance();
    // The result is null without a library as well, and GetPropSpriteOnID passes that null on.
    return library ? library->GetPropsTemplate(typeID) : nullptr;
}

std::shared_ptr<Sprite> GetPropSpriteOnID(std::int64_t typeID) {
    const auto item = PropsTemplateOf(typeID);
    return item ? PictureOf(*item) : nullptr;
}

}  // namespace dollhouse
