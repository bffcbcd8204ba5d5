#pragma once

#include "world/containers/container.h"

namespace dollhouse {

class QvCharacterData;

enum class ChairDirection { Front, Left, Right };
inline EnumNames<ChairDirection> NamesOf(ChairDirection) {
    return {{"Front", ChairDirection::Front}, {"Left", ChairDirection::Left}, {"Right", ChairDirection::Right}};
}

/// Bends a character's legs and turns it the way the furniture faces.
void SeatFacing(QvCharacterData& character, ChairDirection direction);

/// Seats characters of any size, and holds other things as a surface does.
class QvPropsContainerChair : public QvPropsContainer {
public:
    static void Describe(Class<QvPropsContainerChair>& type);

    bool CanContain(Ref<QvPropsData> item) override;

protected:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;
    virtual bool InternalContainCharacter(Ref<QvCharacterData> character, Vec3 place);

private:
    bool _isStack = false;
    ChairDirection _direction = ChairDirection::Front;
};

/// Seats characters only, and tells the scene when one sits down or gets up.
class QvPropsContainerChairCharacterOnly : public QvPropsContainerChair {
public:
    static void Describe(Class<QvPropsContainerChairCharacterOnly>& type);

    bool CanContain(Ref<QvPropsData> item) override;
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;

    Event<> OnPropsAdd;
    Event<> OnPropsRemove;

private:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;
    bool InternalContainCharacter(Ref<QvCharacterData> character, Vec3 place) override;

    float _internalZOffset = 0;
};

}  // namespace dollhouse
