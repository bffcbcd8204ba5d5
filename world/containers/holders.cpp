/*
 * Hangs an item on a hook or sets it in a rack for one kind: Attach reparents it and works out its
 * local rest point, a tween slides it there, and Hold lists it. Reparenting has to come first,
 * since the tween's target is in the holder's local space. The racks share one routine, to which
 * each kind supplies its type test and the barbel also its anchor.
 */
#include "world/containers/holders.h"

#include "engine/tween/tweens.h"
#include "world/props/catchables.h"
#include "world/props/switchers.h"

namespace dollhouse {

bool QvPropsContainerHook::CanContain(Ref<QvPropsData> item) {
    // The item already listed first passes, so that ContainStartObjects can hang it through
    // ContainObject.
    if (!_canContain || (Contain() && _containedProps.front() != item)) return false;
    const auto hookable = item.As<IQvHookableProps>();
    return hookable && hookable->CanHooked() && !IsInside(item);
}

Vec3 QvPropsContainerHook::GetContainPoint(Ref<QvPropsData> item) {
    return item && !item.Is<IQvHookableProps>() ? item->GetTransform()->Position()
                                                : QvPropsContainer::GetContainPoint(item);
}

bool QvPropsContainerHook::ContainObject(Ref<QvPropsData> item) {
    if (!CanContain(item)) return false;
    const auto hookable = item.As<IQvHookableProps>();
    // State and scale are set before the pivot is read, so that the anchor is measured on the item
    // as it will hang.
    hookable->SetHookState();
    item->GetTransform()->SetLocalScale(1);
    const Vec3 place =
        Attach(item, GetTransform(), hookable->HookWorldPivot(), PlacePointAtPivot(item), Anchoring::Scaled);
    // The offset from the hook's origin sets the time: 0.3 units take 0.3 seconds, 5 units take 1.
    const float seconds = Clamp01(Length(Vec2(item->GetTransform()->LocalPosition())));
    Tweens::LocalMove(item->GetTransform(), place, seconds).SetEase(Ease::OutQuint).OnComplete(GetPutSoundAction(item));
    Hold(item);
    item->UndetectTemporary(BriefUndetectTime);
    return true;
}

void QvPropsContainerHook::ContainStartObjects() {
    if (Contain()) ContainObject(_containedProps.front());
}

Vec3 QvSingleKindHolder::GetContainPoint(Ref<QvPropsData> item) {
    return item && !IsOfKind(item) ? item->GetTransform()->Position() : QvPropsContainer::GetContainPoint(item);
}

bool QvSingleKindHolder::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    // Checked here too, as ContainStartObjects skips CanContain, which refuses while anything is
    // listed.
    if (!IsOfKind(item)) return false;
    item->isInContainer = true;
    const Vec3 rest = Attach(item, GetTransform(), RestingPoint(item), place, Anchoring::Scaled);
    Tweens::LocalMove(item->GetTransform(), rest, 1).SetEase(Ease::OutQuint);
    Hold(item);
    item->UndetectTemporary(BriefUndetectTime);
    return true;
}

void QvSingleKindHolder::ContainStartObjects() {
    if (_containedProps.size() != 1 || !_containedProps.front()) return Clear();
    InternalContainObject(_containedProps.front(), CentrePoint());
}

bool QvPropsContainerBarbel::IsOfKind(Ref<QvPropsData> item) const {
    return item.Is<QvPropsDataBarbel>();
}
Vec2 QvPropsContainerBarbel::RestingPoint(Ref<QvPropsData> item) const {
    // The cast relies on IsOfKind having passed in InternalContainObject.
    return item.As<QvPropsDataBarbel>()->BarbelWorldPivot();
}
bool QvPropsContainerSerfing::IsOfKind(Ref<QvPropsData> item) const {
    return item.Is<QvPropsDataSerfing>();
}
bool QvPropsContainerFireExt::IsOfKind(Ref<QvPropsData> item) const {
    return item.Is<QvPropsDataFireExt>();
}

}  // namespace dollhouse
