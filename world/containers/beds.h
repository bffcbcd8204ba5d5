#pragma once

#include "world/characters/character_data.h"
#include "world/containers/seats.h"

namespace dollhouse {

/// Takes one character, who shuts its eyes under the blanket.
class QvBedBase : public QvSinglePlaceContainer {
public:
    static void Describe(Class<QvBedBase>& type);

    bool CanContain(Ref<QvPropsData> item) override { return _canContain && !Contain() && item.Is<QvCharacterData>(); }
    Vec3 GetContainPoint(Ref<QvPropsData> item) override;
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;

protected:
    void TuckIn(Ref<QvCharacterData> character);

private:
    void ShowBlanket(bool up);

    Ref<SceneObject> _blanketDown;
    Ref<SceneObject> _blanketUp;
};

/// A bed seen from its foot: the sleeper stays upright.
class QvPropsContainerBed : public QvBedBase {
public:
    using QvBedBase::ContainObject;

    static void Describe(Class<QvPropsContainerBed>& type);

    bool CanContain(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override;

private:
    Ref<Transform> _shelfObject;
    ChairDirection _direction = ChairDirection::Front;
    CharacterType _charType = CharacterType::None;
};

/// A bed seen from its side: the sleeper is turned, with its feet on the root for its size.
class QvPropsContainerBedSide : public QvBedBase {
public:
    using QvBedBase::ContainObject;

    static void Describe(Class<QvPropsContainerBedSide>& type);

    bool ContainObject(Ref<QvPropsData> item) override;

private:
    Vec3 GetLocalPlacePoint(Ref<QvPropsData> item, Vec3 fromWorldPoint) override;
    Ref<Transform> RootFor(const QvCharacterData& character) const;

    Ref<Transform> _bedAdultRoot;
    Ref<Transform> _bedKidRoot;
    float _localAngle = 0;
};

}  // namespace dollhouse
