/*
 * Lays a character in a bed: each ContainObject checks CanContain, attaches the character to a
 * root, starts its move there and ends in TuckIn, which registers it and draws the blanket up.
 * Grabbing the character runs UncontainObject, which undoes this. The two beds differ in the point
 * they anchor and in whether the sleeper is rotated.
 */
#include "world/containers/beds.h"

#include <fmt/format.h>

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

void QvBedBase::Describe(Class<QvBedBase>& type) {
    type.Field("_blanketDown", &QvBedBase::_blanketDown).Field("_blanketUp", &QvBedBase::_blanketUp);
}

// An item that is not a character gets its own position back; null goes on to the base, which
// answers with the container's position.
Vec3 QvBedBase::GetContainPoint(Ref<QvPropsData> item) {
    return item && !item.Is<QvCharacterData>() ? item->GetTransform()->Position()
                                               : QvPropsContainer::GetContainPoint(item);
}

void QvBedBase::ShowBlanket(bool up) {
    if (_blanketDown) _blanketDown->SetActive(!up);
    if (_blanketUp) _blanketUp->SetActive(up);
}

void QvBedBase::TuckIn(Ref<QvCharacterData> character) {
    // Hold also subscribes UncontainObject to the character's grab event, which is what later
    // lowers the blanket and ends the permanent blink.
    Hold(character);
    character->UndetectTemporary(BriefUndetectTime);
    character->SetEmotionPermanent(CharEmotion::Blink);
    ShowBlanket(true);
}

void QvBedBase::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    ShowBlanket(false);
    if (const auto character = sender.As<QvCharacterData>()) character->SetEmotion(CharEmotion::Normal, 1);
}

void QvPropsContainerBed::Describe(Class<QvPropsContainerBed>& type) {
    type.Field("_shelfObject", &QvPropsContainerBed::_shelfObject)
        .Field("_direction", &QvPropsContainerBed::_direction)
        .Field("_charType", &QvPropsContainerBed::_charType);
}

bool QvPropsContainerBed::CanContain(Ref<QvPropsData> item) {
    // The base test has to come first: it makes sure that the item is a character, so the cast
    // after it cannot give null.
    return QvBedBase::CanContain(item) && item.As<QvCharacterData>()->IsOneOf(_charType);
}

bool QvPropsContainerBed::ContainObject(Ref<QvPropsData> item) {
    if (!CanContain(item)) return false;
    const auto character = item.As<QvCharacterData>();
    const Vec3 place = Attach(item, _shelfObject ? _shelfObject : GetTransform(), character->WorldChairPoint(),
                              {0, 0, 0}, Anchoring::Scaled);
    Tweens::LocalMove(item->GetTransform(), place, 1).SetEase(Ease::OutQuint);
    SeatFacing(*character, _direction);
    TuckIn(character);
    return true;
}

void QvPropsContainerBedSide::Describe(Class<QvPropsContainerBedSide>& type) {
    type.Field("_bedAdultRoot", &QvPropsContainerBedSide::_bedAdultRoot)
        .Field("_bedKidRoot", &QvPropsContainerBedSide::_bedKidRoot)
        .Field("_localAngle", &QvPropsContainerBedSide::_localAngle);
}

Ref<Transform> QvPropsContainerBedSide::RootFor(const QvCharacterData& character) const {
    // Every type but Adult counts as a kid here; without a kid root it shares the adult one, and
    // without that the bed's own transform.
    if (character.CharType() != CharacterType::Adult && _bedKidRoot) return _bedKidRoot;
    return _bedAdultRoot ? _bedAdultRoot : GetTransform();
}

Vec3 QvPropsContainerBedSide::GetLocalPlacePoint(Ref<QvPropsData> item, Vec3) {
    const auto character = item.As<QvCharacterData>();
    return {character ? GetTransform()->ToLocal(Vec2(RootFor(*character)->Position())) : Vec2(0, 0), containZOffset};
}

bool QvPropsContainerBedSide::ContainObject(Ref<QvPropsData> item) {
    // For testers: the step, and the point at which it lays the character down.
    Log::Error("ContainObject");
    if (!CanContain(item)) return false;
    const auto character = item.As<QvCharacterData>();
    const Vec3 point =
        Attach(item, RootFor(*character), item->WorldPivot(), PlacePointAtPivot(item), Anchoring::Scaled);
    Log::Error(fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z));
    // The target is the root's origin; the point from Attach is only logged. Attach has also set
    // the local rotation to zero, so the turn to _localAngle starts from upright.
    Tweens::LocalMove(item->GetTransform(), {0, 0, 0}, 0.1f).SetEase(Ease::OutQuint);
    Tweens::LocalRotate(item->GetTransform(), _localAngle, 0.2f).SetEase(Ease::Linear);
    TuckIn(character);
    return true;
}

}  // namespace dollhouse
