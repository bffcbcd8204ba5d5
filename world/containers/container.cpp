/*
 * Keeps a list of items inside a rectangle in its own space and animates them into place.
 * ContainObject checks the item, works out a local place and calls InternalContainObject, which
 * may shift the place into sight or pass the item to the floor; PutDown then picks a depth in
 * front of overlapping items, attaches the item, starts its move and ends in Hold. Hold subscribes
 * UncontainObject to the item's grab event, so picking an item up takes it out again.
 * _containedProps and the lazily built _held must change together, as in Hold and LetGo.
 */
#include "world/containers/container.h"

#include "engine/assets/class.h"
#include "engine/core/run_local.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/characters/character_data.h"
#include "world/containers/in_sight.h"
#include "world/containers/surfaces.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse {
namespace {

/// An item that falls further than this bounces.
constexpr float HighDrop = 2;
/// An item that has to climb further than this takes its time.
constexpr float LongClimb = 0.5f;
/// From this length on, a container keeps the ids of what it holds beside the list.
constexpr std::size_t LongList = 32;

// Index in the upper half, generation in the lower, so two ids that share an index but not a
// generation stay apart: index 2, generation 5 gives 8589934597.
std::uint64_t Key(const Ref<QvPropsData>& item) {
    return std::uint64_t{item.Id().index} << 32 | item.Id().generation;
}

/// How many items put down on one another each stand a step nearer than the one beneath; beyond that, they share
/// the nearest step. All the steps together stay within one `containZOffset`, so that what is put in a bowl stays
/// behind its front.
constexpr int StackSteps = 16;

constinit RunLocal<bool> keepingInSight;

/// How far a piece of furniture notices a dragged item beyond its place.
constexpr float AreaBelow = 0.25f;
constexpr float AreaAbove = 0.5f;

}  // namespace

// Switches the flag on for the guard's lifetime and remembers the former value, so an inner guard
// that ends does not switch it off for the outer one.
QvPropsContainer::KeepingInSight::KeepingInSight() : _was(std::exchange(*keepingInSight, true)) {}

QvPropsContainer::KeepingInSight::~KeepingInSight() {
    *keepingInSight = _was;
}

bool QvPropsContainer::KeepingInSight::Now() {
    return *keepingInSight;
}

void QvPropsContainer::Describe(Class<QvPropsContainer>& type) {
    type.Field("_placeRect", &QvPropsContainer::_placeRect)
        .Field("_containedProps", &QvPropsContainer::_containedProps)
        .Field("_canContain", &QvPropsContainer::_canContain)
        .Field("_jumpContainOffset", &QvPropsContainer::_jumpContainOffset)
        .Shorthand(
            "place",
            [](QvPropsContainer& container, const DataNode& data) {
                // A bare number makes a place of no height, a line at y 0. The area that notices
                // drags then runs from -0.25 to 0.5: 0.75 high, centred at 0.125.
                container._placeRect = data.IsNumber() ? Rect::FromCenter({0, 0}, {data.AsFloat(), 0}) : data.AsRect();
                const Rect area = Rect::FromMinMax(container._placeRect.Min() - Vec2(0, AreaBelow),
                                                   container._placeRect.Max() + Vec2(0, AreaAbove));
                const auto collider = container.GetComponent<BoxCollider2D>();
                if (!collider || !container.PropsData()) data.Fail("needs a BoxCollider2D and a QvPropsData beside it");
                collider->SetOffset(area.Center());
                collider->SetSize(area.Size());
                container.PropsData()->SetBoundRect(area);
            })
        .Operation("SetContainerActive", &QvPropsContainer::SetContainerActive);
}

void QvPropsContainer::Start() {
    QvScenePropsController::Instance()->AddContainer(this);
    ContainStartObjects();
}

void QvPropsContainer::ContainStartObjects() {
    // Listed items are taken without asking CanContain. The copy keeps the loop valid if placing
    // one changes the list.
    for (const Ref<QvPropsData>& item : std::vector(_containedProps)) {
        if (item && item->GetObject()->IsActiveInHierarchy()) InternalContainObject(item, PlacePointAtPivot(item));
    }
}

std::int64_t QvPropsContainer::ContainerID() const {
    return PropsData() ? PropsData()->PropsID() : 0;
}

bool QvPropsContainer::ContainsProps(std::int64_t propsID) const {
    return std::ranges::any_of(_containedProps,
                               [=](Ref<QvPropsData> item) { return item && item->PropsID() == propsID; });
}

bool QvPropsContainer::Holds(Ref<QvPropsData> item) const {
    // Short lists are searched directly. The first call that finds 32 or more entries builds the
    // set, which then stays in use even if the list shrinks.
    if (!_held && _containedProps.size() < LongList)
        return std::ranges::find(_containedProps, item) != _containedProps.end();
    if (!_held) {
        _held = std::make_unique<Tiko3::FastHashSetM2<std::uint64_t>>(static_cast<int>(_containedProps.size()));
        for (const Ref<QvPropsData>& held : _containedProps) _held->Add(Key(held));
    }
    return _held->Contains(Key(item));
}

bool QvPropsContainer::CanContain(Ref<QvPropsData> item) {
    return Fits(item) && !item.Is<IQvCommonShelfIngnorer>() && !IsInside(item);
}

Vec2 QvPropsContainer::ShiftInside(Vec2 local, float left, float right) const {
    const Vec2 low = _placeRect.Min();
    const Vec2 high = _placeRect.Max();
    // The left edge is settled first: in a place from -1 to 1, an item whose left edge is at -1.25
    // moves by 0.25. An item too wide for the place cannot be brought inside this way, which is
    // why GetLocalPlacePoint centres it.
    const float shift = left < low.x ? low.x - left : right > high.x ? high.x - right : 0;
    return {local.x + shift, std::max(std::min(local.y, high.y), low.y)};
}

Vec3 QvPropsContainer::GetLocalPlacePoint(Ref<QvPropsData> item, Vec3 fromWorldPoint) {
    const QvPropsData::Corners corners = item->GetWorldBoundPoints();
    const float left = GetTransform()->ToLocal(corners[0]).x;
    const float right = GetTransform()->ToLocal(corners[1]).x;
    Vec2 place = ShiftInside(GetTransform()->ToLocal(Vec2(fromWorldPoint)), left, right);
    if (_placeRect.width < right - left) place.x = _placeRect.Center().x;
    return {place, containZOffset};
}

Vec3 QvPropsContainer::PlacePointAt(Ref<QvPropsData> item, Vec3 worldPoint) {
    const Vec2 local = GetTransform()->ToLocal(Vec2(worldPoint));
    // The upper edges are excluded, so with a place of no height no point counts as inside, and
    // the result comes from GetLocalPlacePoint. A point inside is kept as it is, even if the item
    // then overhangs.
    const bool inside = _placeRect.Contains(local) && local.x < _placeRect.Max().x && local.y < _placeRect.Max().y;
    return {inside ? local : Vec2(GetLocalPlacePoint(item, worldPoint)), containZOffset};
}

Vec3 QvPropsContainer::OnZeroPlane(Vec3 place) const {
    return {Vec2(place), GetTransform()->ToWorld(place).y - GetTransform()->Depth()};
}

Vec3 QvPropsContainer::InFrontOfOthers(Ref<QvPropsData> item, Vec3 place) const {
    // A long list, such as a floor's ground, is not looked through for each item put down.
    if (_containedProps.size() >= LongList) return place;
    const Ref<Transform> transform = GetTransform();
    const QvPropsData::Corners corners = item->GetWorldBoundPoints();
    const float pivot = transform->ToLocal(item->WorldPivot()).x;
    // The edges as they will be at the new place, since the item still stands elsewhere: an edge
    // 0.5 left of the pivot comes to 0.5 left of place.x.
    const float left = place.x + transform->ToLocal(corners[0]).x - pivot;
    const float right = place.x + transform->ToLocal(corners[1]).x - pivot;
    const float step = -containZOffset / StackSteps;
    const float depth = transform->ToWorld(place).z;
    const float nearest = depth - step * (StackSteps - 1);
    float front = depth;
    for (const Ref<QvPropsData>& held : _containedProps) {
        if (!held || held == item) continue;
        const float heldDepth = held->GetTransform()->Depth();
        // Only those standing at the depth of this place: not a book at a step of its own, nor a thing further up the
        // floor.
        if (heldDepth > depth + step / 2 || heldDepth < nearest - step / 2) continue;
        const QvPropsData::Corners heldCorners = held->GetWorldBoundPoints();
        const float heldLeft = transform->ToLocal(heldCorners[0]).x;
        const float heldRight = transform->ToLocal(heldCorners[1]).x;
        if (heldRight <= left || heldLeft >= right) continue;
        // Over overlapping items at the place's depth and one step nearer, the new one goes two
        // steps nearer. Touching edges do not overlap, and heights are not compared.
        front = std::min(front, heldDepth - step);
    }
    return {Vec2(place), place.z + std::max(front, nearest) - depth};
}

Vec3 QvPropsContainer::GetContainPoint(Ref<QvPropsData> item) {
    return item ? GetTransform()->ToWorld(PlacePointAtPivot(item)) : GetTransform()->Position();
}

bool QvPropsContainer::ContainObject(Ref<QvPropsData> item) {
    return CanContain(item) && !Holds(item) && InternalContainObject(item, PlacePointAtPivot(item));
}

bool QvPropsContainer::ContainObject(Ref<QvPropsData> item, Vec3 point) {
    return CanContain(item) && InternalContainObject(item, PlacePointAt(item, point));
}

Vec3 QvPropsContainer::Attach(Ref<QvPropsData> item, Ref<Transform> parent, Vec2 anchor, Vec3 place,
                              Anchoring anchoring) const {
    const Ref<Transform> transform = item->GetTransform();
    // Measured on the item as it will stand, upright in its parent, whatever way the parent leans.
    Vec2 offset = -transform->ToLocal(anchor) * transform->WorldScale();
    // The scale is read again after this, under the new parent. A point 1 above the origin at
    // scale 0.5 gives an offset of -0.5; Scaled turns that into -1 if the scale is still 0.5. A
    // zero on either axis skips the division.
    transform->SetParent(parent);
    if (const Vec2 scale = transform->WorldScale(); anchoring == Anchoring::Scaled && scale.x != 0 && scale.y != 0)
        offset /= scale;
    transform->SetLocalPosition({Vec2(transform->LocalPosition()), place.z});
    transform->SetLocalRotation(0);
    // The target for the item's origin, so that the anchor ends up on place. Only depth and
    // rotation were set above; the caller has to move the item there.
    return place + Vec3(offset, 0);
}

bool QvPropsContainer::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    if (*keepingInSight && !item.Is<QvCharacterData>()) {
        const auto seen =
            in_sight::PlaceInSight(*this, *item, place, in_sight::Onlookers(*this, *item), in_sight::Front::Nearer);
        if (!seen) {
            const auto floor = in_sight::Floor();
            // Without a floor, or when this container is the floor, the item goes down at the
            // asked place even though it is out of sight. An item that the floor takes is not held
            // here, whatever the result says.
            if (floor && floor.Get() != this) return floor->ContainSent(item, GetTransform()->ToWorld(place));
        }
        place = seen.value_or(place);
    }
    return PutDown(item, place);
}

bool QvPropsContainer::PutDown(Ref<QvPropsData> item, Vec3 place) {
    item->isInContainer = true;
    place = InFrontOfOthers(item, place);
    // Attach runs before the call is entered, so MoveToPlacePoint already reads the item's
    // position in this container's space and can compare it with place.
    MoveToPlacePoint(item->GetTransform(), Attach(item, GetTransform(), item->WorldPivot(), place, Anchoring::Plain));
    item->GetTransform()->SetLocalScale(1);
    return InternalContainObjectNotMove(item);
}

bool QvPropsContainer::InternalContainObjectNotMove(Ref<QvPropsData> item) {
    Hold(item);
    item->UndetectTemporary(undetectTime);
    return true;
}

void QvPropsContainer::Hold(Ref<QvPropsData> item) {
    if (!Holds(item)) {
        _containedProps.push_back(item);
        if (_held) _held->Add(Key(item));
    }
    // Removing first leaves one subscription, both for an item put down again and for one listed
    // from the start that has none yet.
    item->OnGrabEvent.Remove(this, &QvPropsContainer::UncontainObject);
    item->OnGrabEvent.Add(this, &QvPropsContainer::UncontainObject);
}

Ref<QvPropsData> QvPropsContainer::LetGo(Ref<Object> sender) {
    const auto item = sender.As<QvPropsData>();
    if (!item) return {};
    std::erase(_containedProps, item);
    if (_held) _held->Remove(Key(item));
    item->GetTransform()->SetParent({});
    item->OnGrabEvent.Remove(this, &QvPropsContainer::UncontainObject);
    return item;
}

void QvPropsContainer::UncontainObject(Ref<Object> sender, const EventArgs*) {
    const auto item = LetGo(sender);
    if (!item) return;
    item->isInContainer = false;
    const Vec2 scale = item->GetTransform()->LocalScale();
    item->GetTransform()->SetLocalScale({std::abs(scale.x), scale.y});
}

QvPropsContainer::Hop QvPropsContainer::HopTo(Ref<Transform> item, Vec3 place) const {
    const bool near = place.y - item->LocalPosition().y < LongClimb;
    const Vec3 top = place + (near ? _jumpContainOffset : Vec3(0, 0.15f, -0.1f));
    // Settling takes longer after a higher hop, within bounds: an offset of 0.2 gives 0.15, one of
    // 0.8 is capped at 0.3.
    const float settling = near ? std::clamp(_jumpContainOffset.y * 0.75f, 0.1f, 0.3f) : 0.15f;
    const Tween up = Tweens::LocalMove(item, top, near ? 0.25f : 1).SetEase(Ease::OutQuad);
    const Tween down = Tweens::LocalMove(item, place, settling).SetEase(Ease::InSine);
    return {up, down, Tweens::MakeSequence(item).Append(up).Append(down)};
}

void QvPropsContainer::MoveToPlacePoint(Ref<Transform> item, Vec3 place) {
    const float height = item->LocalPosition().y - place.y;
    const Action put = GetPutSoundAction(item);
    if (height > HighDrop) {
        // The bounce rises to a seventh of the fall, 0.5 after 3.5, and the second Yoyo loop
        // brings it back to place. The sound starts with the bounce, that is, on landing.
        Tweens::LocalMove(item, place, 7).SetSpeedBased().SetEase(Ease::InCubic).OnComplete([=] {
            Tweens::LocalMoveY(item, place.y + height / 7, 3)
                .SetSpeedBased()
                .SetEase(Ease::OutCubic)
                .SetLoops(2, LoopType::Yoyo)
                .OnStart(put);
        });
    } else if (height > 0) {
        Tweens::LocalMove(item, place, 4).SetSpeedBased().SetEase(Ease::InQuad).OnComplete(put);
    } else {
        HopTo(item, place).whole.OnComplete(put);
    }
}

Action QvPropsContainer::GetPutSoundAction(Ref<Component> item) const {
    const auto effector = item->GetComponent<IQvPropsSoundEffector>();
    // The empty Action lets callers pass the result on without a check.
    return effector ? Action(effector, &IQvPropsSoundEffector::PlayReleaseSound) : Action();
}

}  // namespace dollhouse
