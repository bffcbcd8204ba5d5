/*
 * Follows an item from grab to release and finds the container that receives it. While it is held,
 * a kinematic body lets trigger callbacks keep a list of touched colliders. Release removes that
 * body, then tries the touched containers, the strip below and the strip above, stopping at the
 * first success. Covers can hide a container or shift the landing point, so each search weighs
 * them together with the containers.
 */
#include "world/props/collision_controller.h"

#include "engine/assets/class.h"
#include "engine/physics/physics.h"
#include "framework/services/ads/banner_listener.h"
#include "world/containers/container.h"

namespace dollhouse {
namespace {

constexpr float CoverClearance = 0.001f;
constexpr float SamePoint = 0.00001f;

constinit RunLocal<Event<>> onExitQuestCollision;

struct Place {
    Vec3 point;
    Ref<QvPropsContainer> container;
};

struct Cover {
    /// The height just clear of the cover's far edge.
    float edge;
    Ref<QvPropsData> item;
};

// Records a cover by its corner farthest along the search. Going down, a cover from y 1 to y 2
// gives the edge 0.999; going up, 2.001.
void NoteCover(const Collider2D& collider, float direction, std::vector<Cover>& covers) {
    const auto item = collider.GetComponent<QvPropsData>();
    if (!item || !item->IsCover()) return;
    const auto sided = collider.GetComponent<ICoverAdditionalData>();
    // Side data matters only upwards: a cover whose side lacks the Up bit is then ignored, while
    // one without side data counts in both directions.
    if (direction > 0 && sided && !(static_cast<int>(sided->GetCoverSide()) & static_cast<int>(CoverSide::Up))) return;
    const Vec3 farthest =
        std::ranges::max(item->GetWorldBoundPoints(), {}, [&](Vec3 corner) { return corner.y * direction; });
    covers.push_back({farthest.y + direction * CoverClearance, item});
}

/// Pushes a place point along the search until no cover hides it.
float ClearOfCovers(const Place& place, const std::vector<Cover>& covers, float direction) {
    // One pass is enough because Search sorts the covers by edge along the search: once y has
    // moved, no earlier cover has an edge beyond it.
    float y = place.point.y;
    for (const Cover& cover : covers) {
        // A container does not hide its own place, and a cover deeper than the place lies behind
        // it.
        if (cover.item->GetObject() == place.container->GetObject() ||
            cover.item->GetTransform()->Depth() > place.point.z)
            continue;
        if (cover.item->IsBounded({place.point.x, y}) && cover.edge * direction > y * direction) y = cover.edge;
    }
    return y;
}

/// The banner hides what lies under it and takes the touch that would pick it up again, so nothing is let go there:
/// the item is moved clear of the banner first, as if it had been let go beside it. Answers whether it moved.
bool MoveClearOfBanner(QvPropsData& item) {
    const QvPropsData::Corners corners = item.GetWorldBoundPoints();
    // The item may be rotated, so the extremes are taken over all four corners.
    const auto [low, high] = std::ranges::minmax(corners, {}, &Vec3::y);
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec3::x);
    const float shift = BannerPannelCollider::ShiftClearOfBanner(Rect::FromMinMax({left.x, low.y}, {right.x, high.y}));
    if (shift == 0) return false;
    item.GetTransform()->SetPosition(item.GetTransform()->Position() + Vec3(0, shift, 0));
    return true;
}

}  // namespace

void QvPropsCollisionController::Describe(Class<QvPropsCollisionController>& type) {
    type.Field("_propsData", &QvPropsCollisionController::_propsData);
}

Event<>& QvPropsCollisionController::OnExitQuestCollision() {
    return *onExitQuestCollision;
}

// Not left to the first frame, since a dispenser or a recipe uses an item in the frame that makes it.
void QvPropsCollisionController::Awake() {
    if (!_propsData) _propsData = GetComponent<QvPropsData>();
    if (!_propsData) throw std::invalid_argument("Props data is null");
    _propsData->OnGrabEvent.Add(this, &QvPropsCollisionController::Grab);
    _propsData->OnReleaseEvent.Add(this, &QvPropsCollisionController::Release);
}

void QvPropsCollisionController::Grab(Ref<Object>, const EventArgs* args) {
    _triggeredObjects.clear();
    // An unchecked grab adds no body, and without one OnTriggerEnter records nothing.
    if (!IsUnchecked(args)) _rb = GetObject()->GetOrAddComponent<KinematicBody2D>();
}

void QvPropsCollisionController::Release(Ref<Object>, const EventArgs* args) {
    if (IsUnchecked(args)) return;
    const QvPropsContainer::KeepingInSight inSight;
    // Losing the body ends the overlaps, which must not make the item forget what it was touching.
    auto touched = _triggeredObjects;
    // The recorded overlaps belong to the place before the move, so they are looked up afresh.
    if (MoveClearOfBanner(*_propsData)) touched = TouchedHere();
    // The field is emptied before the body goes, so OnTriggerEnter already ignores whatever the
    // removal sets off.
    DestroyNow(std::exchange(_rb, {}));
    _triggeredObjects = touched;
    // The order is the priority, and each search runs only if the ones before it failed. If all
    // fail, the list stays until the next grab clears it.
    if (CheckTriggered() || CheckDown() || CheckUp()) _triggeredObjects.clear();
}

void QvPropsCollisionController::OnTriggerEnter(Ref<Collider2D> other) {
    if (!_rb || !other.Is<BoxCollider2D>() || !other->IsTrigger() || other->GetObject() == GetObject()) return;
    if (std::ranges::find(_triggeredObjects, other) == _triggeredObjects.end()) _triggeredObjects.push_back(other);
}

void QvPropsCollisionController::OnTriggerExit(Ref<Collider2D> other) {
    if (!other.Is<BoxCollider2D>()) return;
    const auto own = GetComponent<BoxCollider2D>();
    // An exit reported while the two colliders still touch is not a real one: the entry stays and
    // no quest event is raised.
    if (own && std::ranges::find(own->Touching(), other) != own->Touching().end()) return;
    std::erase(_triggeredObjects, other);
    if (other->HasTag("Quest")) OnExitQuestCollision().Raise();
}

std::vector<Ref<Collider2D>> QvPropsCollisionController::TouchedHere() const {
    const auto own = GetComponent<BoxCollider2D>();
    if (!own) return {};
    std::vector<Ref<Collider2D>> touched;
    for (const Ref<Collider2D>& other : Physics::Overlap(own->WorldShape())) {
        // The same conditions as in OnTriggerEnter, so that either way of filling the list gives
        // the same kind of entries.
        if (other.Is<BoxCollider2D>() && other->IsTrigger() && other->GetObject() != GetObject())
            touched.push_back(other);
    }
    return touched;
}

bool QvPropsCollisionController::IsOwn(const Collider2D& collider) const {
    return collider.GetTransform()->IsChildOf(_propsData->GetTransform());
}

bool QvPropsCollisionController::CheckTriggered() {
    auto touched = _triggeredObjects;
    // A touched collider may have been destroyed since, and an item must not be put into a
    // container among its own children.
    std::erase_if(touched, [this](Ref<Collider2D> collider) { return !collider || IsOwn(*collider); });
    // Smallest depth comes first, so the frontmost container gets the first chance.
    std::ranges::stable_sort(touched, {}, [](Ref<Collider2D> collider) { return collider->GetTransform()->Depth(); });

    const float centre = _propsData->GetWorldBoundCenter().y;
    for (const Ref<Collider2D>& collider : touched) {
        const auto container = collider->GetComponent<QvPropsContainer>();
        // The item's centre must be level with the container's place or above it. With the place
        // at y 2, a centre at 1.5 is refused unless the container ignores size.
        if (container && container->CanContain(_propsData) &&
            (container.Is<IQvPropsDataSizeIgnorer>() || centre >= container->GetContainPoint(_propsData).y)) {
            container->ContainObject(_propsData);
            return true;
        }
        // A cover that did not take the item hides everything deeper, so the remaining colliders
        // are not tried.
        if (const auto item = collider->GetComponent<QvPropsData>(); item && item->IsCover()) return false;
    }
    return false;
}

bool QvPropsCollisionController::Search(Direction direction) {
    const auto sign = static_cast<float>(direction);
    const QvPropsData::Corners corners = _propsData->GetWorldBoundPoints();
    std::vector<Place> places;
    std::vector<Cover> covers;
    // Corners 0 and 1 are the bottom edge, from which both directions start. For an unrotated item
    // with its bottom at y 3, the strip reaches down to -17 or up to 23.
    for (const Ref<Collider2D>& collider :
         Physics::OverlapArea(Vec2(corners[0]), Vec2(corners[1]) + Vec2(0, sign * overlapAreaHeight))) {
        if (IsOwn(*collider)) continue;
        NoteCover(*collider, sign, covers);
        const auto container = collider->GetComponent<QvPropsContainer>();
        if (container && container->CanContain(_propsData))
            places.push_back({container->GetContainPoint(_propsData), container});
    }
    // Touched covers may lie outside the strip. One noted twice does no harm, since its edge
    // cannot push a point a second time.
    for (const Ref<Collider2D>& collider : _triggeredObjects) {
        if (collider) NoteCover(*collider, sign, covers);
    }
    // Multiplying by the sign puts the nearest place first in either direction.
    std::ranges::stable_sort(places, {}, [sign](const Place& place) { return place.point.y * sign; });
    std::ranges::stable_sort(covers, {}, [sign](const Cover& cover) { return cover.edge * sign; });

    for (const Place& place : places) {
        const Vec3 point(place.point.x, ClearOfCovers(place, covers, sign), place.point.z);
        // No cover moved the point, so the container places the item by its own rule.
        if (Distance(point, place.point) < SamePoint) {
            place.container->ContainObject(_propsData);
            return true;
        }
        // A shifted point is accepted only if it is still inside the container's own item;
        // otherwise the next place is tried.
        if (const auto area = place.container->PropsData(); area && area->IsBounded(Vec2(point))) {
            place.container->ContainObject(_propsData, point);
            return true;
        }
    }
    return false;
}

}  // namespace dollhouse
