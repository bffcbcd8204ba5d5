#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/registry/carried_props.h"
#include "world/saves/serializer_base.h"

namespace dollhouse {

class QvCharacterData;
class QvSceneCharactersPropsController;
class QvScenePropsController;
class QvTrasnScenePropsController;

/// Brings every item and character that is on its way somewhere to where it is going, at once.
void SettleProps();

/// The three files of items share one layout: the items, then which container holds which, and where.
class QvItemsSerializer : public QvSerializerBase {
public:
    static constexpr const char* Extention = ".qv0";

    static void Describe(Class<QvItemsSerializer>& type);

protected:
    static ItemsFile Pack(const std::vector<Ref<QvPropsData>>& items,
                          const std::vector<Ref<QvPropsContainer>>& containers);
    /// Makes the items, lets them and their containers register, and then fills the containers in the file's order.
    Routine Unpack(ItemsFile file);

    virtual void ReportMissingContainer(std::int64_t id) const;
    /// Whether a character that the file puts in the container is really there.
    virtual bool Admits(const QvCharacterData& character, const QvPropsContainer& container) const;

    Ref<QvScenePropsController> _sceneController;
    Ref<QvSceneCharactersPropsController> _charSceneController;
    Ref<QvTrasnScenePropsController> _transSceneController;

private:
    struct Placed {
        Ref<QvPropsData> item;
        Vec3 localPosition;
    };

    void UnpackItem(const ItemRecord& record);
    void UnpackContainer(const ContainerRecord& record, std::vector<Placed>& placed);
    Ref<QvPropsData> FindItem(std::int64_t id, const QvPropsContainer& container);
};

/// The floor's own items: all but those that characters carry or that travel between floors.
class QvScenePropsSerializer_v002 : public QvItemsSerializer {
public:
    std::string FileName() const override;
    ItemsFile Collect() const;
    void Serialize() override;
    void Deserialize() override;

private:
    bool Admits(const QvCharacterData& character, const QvPropsContainer& container) const override;
    Routine Restore();
};

/// What the characters wear and hold; one file for all floors.
class QvScenePropsCharacterSerializer : public QvItemsSerializer {
public:
    std::string FileName() const override { return "QvCharactersScene.qv0"; }
    void Serialize() override;
    void Deserialize() override;

private:
    void ReportMissingContainer(std::int64_t id) const override;
    Routine Restore();
};

/// One file for each lift or trolley, named after it. These have no defaults.
class QvTransScenePropsSerializer : public QvItemsSerializer {
public:
    std::string FileName() const override { return ""; }
    void Serialize() override;
    void Deserialize() override;
    void DeleteSaveFile() override;

private:
    bool Admits(const QvCharacterData& character, const QvPropsContainer& container) const override;
    Routine Restore();
};

}  // namespace dollhouse
