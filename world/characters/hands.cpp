/*
 * Lets a hand reach for a dragged item that comes near, and take hold of one that is given to it.
 * The trigger callbacks of QvReachingHand keep a list of candidates; its Update drops stale ones
 * and passes the first to ReachFor, which raises an event in one hand class and moves a limb
 * target in the other. Taking hold is a separate path: ContainObject tests the item, then parents
 * it to the grip and tweens it into place.
 */
#include "world/characters/hands.h"

#include "engine/assets/class.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/props/cloth.h"

namespace dollhouse {

void QvReachingHand::OnTriggerEnter(Ref<Collider2D> other) {
    // Only an item that is being dragged has a body.
    const auto item = other->GetComponent<QvPropsData>();
    if (Contain() || !item || !other->GetComponent<KinematicBody2D>() || !MayReachFor(item)) return;
    // Candidates stay in order of arrival, so Update reaches for the earliest one until it leaves
    // or is dropped.
    if (std::ranges::find(_checkedProps, item) == _checkedProps.end()) _checkedProps.push_back(item);
}

void QvReachingHand::OnTriggerExit(Ref<Collider2D> other) {
    std::erase(_checkedProps, other->GetComponent<QvPropsData>());
}

void QvReachingHand::Update() {
    if (_checkedProps.empty()) return;
    // Contain() does not depend on the item, so once the hand holds something the whole list
    // empties and reaching stops. Null references go too, which keeps the dereference below valid.
    std::erase_if(_checkedProps, [this](Ref<QvPropsData> item) { return Contain() || !item || !item->IsDetectable(); });
    if (!_checkedProps.empty()) ReachFor(*_checkedProps.front());
}

void QvPropsContainerCharacterHand::Describe(Class<QvPropsContainerCharacterHand>& type) {
    using Self = QvPropsContainerCharacterHand;
    type.Field("_containerRoot", &Self::_containerRoot)
        .Field("_charContainer", &Self::_charContainer)
        .Field("OnSetCheckedPropsPosition", &Self::OnSetCheckedPropsPosition);
}

bool QvPropsContainerCharacterHand::MayReachFor(Ref<QvPropsData> item) const {
    const auto character = item.As<QvCharacterData>();
    return !character || character->IsOneOf(_charContainer);
}

bool QvPropsContainerCharacterHand::HasRoomFor(Ref<QvPropsData> item) const {
    // The null test must come before the calls that are handed the item.
    return _canContain && !Contain() && item && !IsInside(item) && MayReachFor(item);
}

bool QvPropsContainerCharacterHand::CanContain(Ref<QvPropsData> item) {
    if (!HasRoomFor(item)) return false;
    // An outfit with nothing on it is for wearing.
    const auto onOutfit = item.Is<QvPropsDataOverdress>() ? item->GetComponent<QvPropsContainer>() : nullptr;
    // An outfit whose container counts 0 props is refused. One with 1 or more passes, and so does
    // one without a container.
    return !(onOutfit && onOutfit->ContainedPropsCount() == 0);
}

bool QvPropsContainerCharacterHand::Take(Ref<QvPropsData> item) {
    const auto character = item.As<QvCharacterData>();
    const auto catchable = item.As<IQvCatchableProps>();
    item->isInContainer = true;
    // The scale is reset before the anchor is read, because a world point on the item shifts with
    // its scale.
    item->GetTransform()->SetLocalScale(1);
    // For a character that is also catchable the chair point wins, but both state changes further
    // down still run.
    const Vec2 anchor = character   ? character->WorldChairPoint()
                        : catchable ? catchable->CatchWorldPivot()
                                    : item->WorldPivot();
    const Vec3 place = Attach(item, _containerRoot, anchor, PlacePointAtPivot(item), Anchoring::Scaled);
    Tweens::LocalMove(item->GetTransform(), place, 1)
        .SetEase(Ease::OutQuint)
        .OnStart(GetPutSoundAction(item))
        .OnComplete({this, &QvPropsContainerCharacterHand::KeepOnFloor});
    if (character) character->SetSeat();
    if (catchable) catchable->SetCatchState();
    return InternalContainObjectNotMove(item);
}

void QvPropsCharacterHandContainer::Describe(Class<QvPropsCharacterHandContainer>& type) {
    using Self = QvPropsCharacterHandContainer;
    type.Field("_containerObject", &Self::_containerObject)
        .Field("_bodyController", &Self::_bodyController)
        .Field("_limbIndex", &Self::_limbIndex)
        .Field("_limbTarget", &Self::_limbTarget);
}

void QvPropsCharacterHandContainer::ReachFor(const QvPropsData& item) {
    // Looked up on the hand's own object when the field was left unset, and tried again on later
    // calls while none is found.
    if (!_limbTarget) _limbTarget = GetComponent<QvCharacterLimbTarget>();
    if (_limbTarget) _limbTarget->SetTargetPos(item.GetTransform()->Position());
}

bool QvPropsCharacterHandContainer::ContainObject(Ref<QvPropsData> item, Vec3 point) {
    // The tween works in the grip's local space, so the world point is converted first; its depth
    // is replaced by containZOffset.
    return CanContain(item) && InternalContainObject(item, {_containerObject->ToLocal(Vec2(point)), containZOffset});
}

bool QvPropsCharacterHandContainer::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    item->isInContainer = true;
    Attach(item, _containerObject, item->WorldPivot(), place, Anchoring::Plain);
    Tweens::LocalMove(item->GetTransform(), place, 1)
        .SetEase(Ease::InQuad)
        .OnComplete(GetPutSoundAction(item))
        .OnComplete({this, &QvPropsCharacterHandContainer::KeepOnFloor});
    Hold(item);
    item->UndetectTemporary(BriefUndetectTime);
    // The bent picture lasts as long as the hold: UncontainObject brings the straight one back.
    if (_bodyController) _bodyController->BendLimb(_limbIndex);
    return true;
}

void QvPropsCharacterHandContainer::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    if (_bodyController) _bodyController->UnbendLimb(_limbIndex);
}

}  // namespace dollhouse
