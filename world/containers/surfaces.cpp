#include "world/containers/surfaces.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "world/characters/character_data.h"
#include "world/containers/in_sight.h"
#include "world/props/food.h"

namespace dollhouse {

bool QvPropsContainerPlate::CanContain(Ref<QvPropsData> item) {
    return QvPropsContainer::CanContain(item) && !(Contain() && item->GetComponent<QvPropsContainerPlate>());
}

void QvPropsContainerNonIgnored::Describe(Class<QvPropsContainerNonIgnored>& type) {
    type.Field("_isZeroPlane", &QvPropsContainerNonIgnored::_isZeroPlane);
}

bool QvPropsContainerNonIgnored::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    return QvPropsContainer::InternalContainObject(item, _isZeroPlane ? OnZeroPlane(place) : place);
}

float QvPropsContainerFloor::PlaceFor(Ref<QvPropsData> item, float x) const {
    // How far the item and everything held in it reach to either side of its pivot.
    const float pivot = GetTransform()->ToLocal(item->WorldPivot()).x;
    float left = 0;
    float right = 0;
    for (const Ref<QvPropsData>& part : item->GetComponentsInChildren<QvPropsData>()) {
        if (part != item && !part->isInContainer) continue;
        for (const Vec3& corner : part->GetWorldBoundPoints()) {
            const float reach = GetTransform()->ToLocal(Vec2(corner)).x - pivot;
            left = std::min(left, reach);
            right = std::max(right, reach);
        }
    }
    return _placeRect.width < right - left ? _placeRect.Center().x - (left + right) / 2
                                           : ShiftInside(Vec2(x, _placeRect.Center().y), x + left, x + right).x;
}

bool QvPropsContainerFloor::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    // A thing let go above the floor's far edge comes down to it at a point of the floor's choosing.
    const bool chosen =
        _sent || (KeepingInSight::Now() && GetTransform()->ToLocal(item->WorldPivot()).y > _placeRect.Max().y + 0.001f);
    place.x = PlaceFor(item, place.x);
    if (!item.Is<QvCharacterData>()) place = InSightOfCharacters(item, place, chosen);
    return PutDown(item, OnZeroPlane(place));
}

void QvPropsContainerFloor::KeepOnFloor(Ref<Transform> part) {
    for (Ref<Transform> at = part; at && at->Parent(); at = at->Parent()) {
        const auto floor = at->Parent()->GetComponent<QvPropsContainerFloor>();
        const auto item = floor ? at->GetComponent<QvPropsData>() : nullptr;
        if (!item || !floor->Holds(item)) continue;
        const float pivot = floor->GetTransform()->ToLocal(item->WorldPivot()).x;
        if (std::abs(floor->PlaceFor(item, pivot) - pivot) < 0.001f) return;
        // Whatever move it was making, a jump onto the floor among them, ends where the new one starts: on the floor,
        // as where it is let go.
        Tweens::Kill(item->GetTransform());
        floor->InternalContainObject(item, floor->PlacePointAtPivot(item));
        return;
    }
}

bool QvPropsContainerFloor::ContainSent(Ref<QvPropsData> item, Vec3 worldPoint) {
    const bool was = std::exchange(_sent, true);
    const bool taken = ContainObject(item, worldPoint);
    _sent = was;
    return taken;
}

Vec3 QvPropsContainerFloor::InSightOfCharacters(Ref<QvPropsData> item, Vec3 place, bool chosen) const {
    return in_sight::PlaceInSight(*this, *item, place, in_sight::Onlookers(*this, *item), in_sight::Front::Lower,
                                  chosen)
        .value_or(place);
}

void QvPropsContainerCharDetector::Describe(Class<QvPropsContainerCharDetector>& type) {
    type.Field("NoCharactersEvent", &QvPropsContainerCharDetector::NoCharactersEvent)
        .Field("AddCharacterEvent", &QvPropsContainerCharDetector::AddCharacterEvent);
}

bool QvPropsContainerCharDetector::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    QvPropsContainerNonIgnored::InternalContainObject(item, place);
    if (item.Is<QvCharacterData>()) AddCharacterEvent.Raise();
    return true;
}

void QvPropsContainerCharDetector::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    if (std::ranges::none_of(_containedProps, &Ref<QvPropsData>::Is<QvCharacterData>)) NoCharactersEvent.Raise();
}

void QvPropsContainerFire::Describe(Class<QvPropsContainerFire>& type) {
    type.Field("_isOn", &QvPropsContainerFire::_isOn)
        .Field("_isStack", &QvPropsContainerFire::_isStack)
        .Operation("SetOn", &QvPropsContainerFire::SetOn)
        .Operation("SetOff", &QvPropsContainerFire::SetOff);
}

void QvPropsContainerFire::Burn(bool on) {
    _isOn = on;
    for (const Ref<QvPropsData>& item : _containedProps) {
        if (const auto burnable = item.As<IBurnableProps>()) on ? burnable->BurnOn() : burnable->BurnOff();
    }
}

Vec3 QvPropsContainerFire::GetLocalPlacePoint(Ref<QvPropsData> item, Vec3 fromWorldPoint) {
    return _isStack ? CentrePoint() : QvPropsContainer::GetLocalPlacePoint(item, fromWorldPoint);
}

bool QvPropsContainerFire::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    // A ring that holds one thing holds it at its centre, whoever stands below.
    _isStack ? PutDown(item, place) : QvPropsContainer::InternalContainObject(item, place);
    if (const auto burnable = item.As<IBurnableProps>(); burnable && _isOn && Holds(item)) burnable->BurnOn();
    return true;
}

void QvPropsContainerFire::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    if (const auto burnable = sender.As<IBurnableProps>()) burnable->BurnOff();
}

void QvPropsContainerIceCreamDestructor::Describe(Class<QvPropsContainerIceCreamDestructor>& type) {
    type.Field("_iceCreamTypes", &QvPropsContainerIceCreamDestructor::_iceCreamTypes);
}

bool QvPropsContainerIceCreamDestructor::CanContain(Ref<QvPropsData> item) {
    return item && _canContain && std::ranges::any_of(_iceCreamTypes, [&](Ref<QvPropsData> listed) {
               return listed && listed->PropsTypeID() == item->PropsTypeID();
           });
}

bool QvPropsContainerIceCreamDestructor::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    item->isInContainer = true;
    MoveToPlacePoint(item->GetTransform(), Attach(item, GetTransform(), item->WorldPivot(), place, Anchoring::Plain));
    // Untouchable for good: a grab would cut the fall short and so destroy the item in the child's hand.
    item->UndetectTemporary(0);
    return true;
}

void QvPropsContainerIceCreamDestructor::MoveToPlacePoint(Ref<Transform> item, Vec3 place) {
    const auto destroyer = item->GetObject()->GetOrAddComponent<QvPropsDestroyer>();
    const Tween landing = item->LocalPosition().y > place.y
                              ? Tweens::LocalMove(item, place, 4).SetSpeedBased().SetEase(Ease::InQuad)
                              : HopTo(item, place).whole;
    landing.OnComplete(GetPutSoundAction(item)).OnKill({destroyer, &QvPropsDestroyer::DestroyObject});
}

}  // namespace dollhouse
