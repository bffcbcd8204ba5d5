#include "world/containers/seats.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "world/characters/character_data.h"

namespace dollhouse {

void SeatFacing(QvCharacterData& character, ChairDirection direction) {
    if (direction == ChairDirection::Front) return character.SetSeat();
    direction == ChairDirection::Left ? character.SetSeatLeft() : character.SetSeatRight();
}

void QvPropsContainerChair::Describe(Class<QvPropsContainerChair>& type) {
    type.Field("_isStack", &QvPropsContainerChair::_isStack).Field("_direction", &QvPropsContainerChair::_direction);
}

bool QvPropsContainerChair::CanContain(Ref<QvPropsData> item) {
    if (_isStack && Contain()) return false;
    return item.Is<QvCharacterData>() ? !IsInside(item) : QvPropsContainer::CanContain(item);
}

bool QvPropsContainerChair::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    const auto character = item.As<QvCharacterData>();
    return character ? InternalContainCharacter(character, place)
                     : QvPropsContainer::InternalContainObject(item, place);
}

bool QvPropsContainerChair::InternalContainCharacter(Ref<QvCharacterData> character, Vec3 place) {
    character->isInContainer = true;
    // Scaled, or a character let go while still enlarged would sink into the seat.
    const Vec3 seat = Attach(character, GetTransform(), character->WorldChairPoint(), place, Anchoring::Scaled);
    Tweens::LocalMove(character->GetTransform(), seat, 1)
        .SetEase(Ease::OutQuint)
        .OnComplete(GetPutSoundAction(character));
    InternalContainObjectNotMove(character);
    SeatFacing(*character, _direction);
    return true;
}

void QvPropsContainerChairCharacterOnly::Describe(Class<QvPropsContainerChairCharacterOnly>& type) {
    using Self = QvPropsContainerChairCharacterOnly;
    type.Field("OnPropsAdd", &Self::OnPropsAdd)
        .Field("OnPropsRemove", &Self::OnPropsRemove)
        .Field("_internalZOffset", &Self::_internalZOffset);
}

bool QvPropsContainerChairCharacterOnly::CanContain(Ref<QvPropsData> item) {
    return item.Is<QvCharacterData>() && QvPropsContainerChair::CanContain(item);
}

bool QvPropsContainerChairCharacterOnly::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    return item.Is<QvCharacterData>() && QvPropsContainerChair::InternalContainObject(item, place);
}

bool QvPropsContainerChairCharacterOnly::InternalContainCharacter(Ref<QvCharacterData> character, Vec3 place) {
    const bool isNew = !Holds(character);
    QvPropsContainerChair::InternalContainCharacter(character, place + Vec3(0, 0, _internalZOffset));
    if (isNew) OnPropsAdd.Raise();
    return true;
}

void QvPropsContainerChairCharacterOnly::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    const int before = ContainedPropsCount();
    QvPropsContainer::UncontainObject(sender, args);
    if (ContainedPropsCount() < before) OnPropsRemove.Raise();
}

}  // namespace dollhouse
