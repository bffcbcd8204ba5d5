/*
 * Refines how a container takes items: hopping over a front, admitting characters only, and
 * closing under a lid. MoveToPlacePoint starts the animation and FinishReparent settles the final
 * parent, at once for a fall and after the rise for a hop. The box with a lid overrides
 * FinishReparent to gather its contents under _propsRoot, and sends lids through BoxCapContain
 * instead.
 */
#include "world/containers/boxes.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "world/characters/character_data.h"
#include "world/props/markers.h"

namespace dollhouse {

void QvPropsContainerFBLayer::Describe(Class<QvPropsContainerFBLayer>& type) {
    type.Field("_prepareJumpRoot", &QvPropsContainerFBLayer::_prepareJumpRoot);
}

void QvPropsContainerFBLayer::MoveToPlacePoint(Ref<Transform> item, Vec3 place) {
    const float height = item->LocalPosition().y - place.y;
    const Action put = GetPutSoundAction(item);
    if (height > 0) {
        // A fall of more than 2 goes at a set speed, so it lasts longer from higher up; a shorter
        // one takes 0.7 whatever its height.
        const Tween fall =
            height > 2 ? Tweens::LocalMove(item, place, 3).SetSpeedBased() : Tweens::LocalMove(item, place, 0.7f);
        fall.SetEase(Ease::OutBounce).OnComplete(put);
        return FinishReparent(item);
    }
    // Keep::LocalPlace keeps the local numbers, so the item's position and place can still be used
    // together under the other root.
    if (_prepareJumpRoot) item->SetParent(_prepareJumpRoot, Keep::LocalPlace);
    const Hop hop = HopTo(item, place);
    hop.up.OnComplete({this, [this, item] { FinishReparent(item); }});
    hop.whole.OnComplete(put);
}

void QvPropsContainerFBLayer::FinishReparent(Ref<Transform> item) {
    if (item) item->SetParent(GetTransform());
}

void QvPropsContainerCharacterOnly::Describe(Class<QvPropsContainerCharacterOnly>& type) {
    type.Field("_isStack", &QvPropsContainerCharacterOnly::_isStack);
}

bool QvPropsContainerCharacterOnly::CanContain(Ref<QvPropsData> item) {
    // With _isStack set, one character at a time; otherwise several may share the place. The width
    // is not tested.
    return _canContain && !(_isStack && Contain()) && item.Is<QvCharacterData>() && !IsInside(item);
}

bool QvPropsContainerCharacterOnly::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    // Tested again because ContainStartObjects calls this without asking CanContain first.
    return item.Is<QvCharacterData>() && QvPropsContainer::InternalContainObject(item, place);
}

void QvPropsContainerBoxWithCap::Describe(Class<QvPropsContainerBoxWithCap>& type) {
    using Self = QvPropsContainerBoxWithCap;
    type.Field("_boxType", &Self::_boxType)
        .Field("_capRoot", &Self::_capRoot)
        .Field("_boxCapPosition", &Self::_boxCapPosition)
        .Field("_propsRoot", &Self::_propsRoot);
}

bool QvPropsContainerBoxWithCap::IsOwnCap(Ref<QvPropsData> item) const {
    const auto cap = item.As<QvPropsDataBoxCap>();
    return cap && cap->BoxCapType() == _boxType;
}

bool QvPropsContainerBoxWithCap::CanContain(Ref<QvPropsData> item) {
    if (!_canContain) return false;
    const auto lid = std::ranges::find_if(_containedProps, [this](Ref<QvPropsData> held) { return IsOwnCap(held); });
    // A closed box still accepts the lid it already holds: ContainStartObjects puts a listed lid
    // through BoxCapContain, which asks CanContain and would otherwise turn it away.
    if (lid != _containedProps.end()) return *lid == item;
    return IsOwnCap(item) || QvPropsContainer::CanContain(item);
}

Vec3 QvPropsContainerBoxWithCap::GetLocalPlacePoint(Ref<QvPropsData> item, Vec3 fromWorldPoint) {
    return item.Is<QvPropsDataBoxCap>() ? CentrePoint() : QvPropsContainer::GetLocalPlacePoint(item, fromWorldPoint);
}

bool QvPropsContainerBoxWithCap::ContainObject(Ref<QvPropsData> item) {
    if (item.Is<QvPropsDataBoxCap>()) return BoxCapContain(item);
    return item && !Holds(item) && InternalContainObject(item, PlacePointAtPivot(item));
}

bool QvPropsContainerBoxWithCap::ContainObject(Ref<QvPropsData> item, Vec3 point) {
    if (item.Is<QvPropsDataBoxCap>()) return BoxCapContain(item);
    return item && InternalContainObject(item, PlacePointAt(item, point));
}

bool QvPropsContainerBoxWithCap::BoxCapContain(Ref<QvPropsData> item) {
    if (!item.Is<QvPropsDataBoxCap>() || !CanContain(item)) return false;
    item->isInContainer = true;
    const Vec3 place =
        Attach(item, _capRoot ? _capRoot : GetTransform(), item->WorldPivot(), {_boxCapPosition, 0}, Anchoring::Scaled);
    Tweens::LocalMove(item->GetTransform(), place, 4)
        .SetSpeedBased()
        .SetEase(Ease::InQuad)
        .OnComplete(GetPutSoundAction(item));
    Hold(item);
    item->UndetectTemporary(BriefUndetectTime);
    return true;
}

void QvPropsContainerBoxWithCap::FinishReparent(Ref<Transform> item) {
    if (item) item->SetParent(_propsRoot ? _propsRoot : GetTransform());
}

void QvPropsContainerBoxWithCap::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    // A sender that is no props item fails IsOwnCap, so only taking off a lid of the box's type
    // shows the contents.
    if (_propsRoot && IsOwnCap(sender.As<QvPropsData>())) _propsRoot->GetObject()->SetActive(true);
}

void QvPropsContainerBoxWithCap::ContainStartObjects() {
    // Walks a copy, so the loop stays valid if placing an item changes the list. An inactive item
    // stays listed but is neither moved nor subscribed to.
    for (const Ref<QvPropsData>& item : std::vector(_containedProps)) {
        if (!item || !item->GetObject()->IsActiveInHierarchy()) continue;
        item.Is<QvPropsDataBoxCap>() ? BoxCapContain(item) : InternalContainObject(item, PlacePointAtPivot(item));
    }
}

}  // namespace dollhouse
