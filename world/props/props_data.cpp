/*
 * Gives items their identity, their events and their geometry. At start an item fits its collider
 * to its bound and registers with the scene. Grab and release raise a shared event or the item's
 * own, or both, and the item's own is what the collision controller listens to. The bound
 * rectangle is the source for the collider, the hit test and the world corners.
 */
#include "world/props/props_data.h"

#include "engine/assets/class.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "world/props/collision_controller.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse {
namespace {

constexpr float SmallestTouchArea = 0.7f;

struct StaticEvents {
    Event<std::int64_t, Ref<Transform>> onTap;
    Event<> onGrab;
    Event<> onGrabCharacter;
};

constinit RunLocal<StaticEvents> events;

// Decides which shared grab event is raised. The tag is enough; otherwise "Char", in that exact
// case, must occur in the component's name or the type name. A null sender is not a character.
bool SpeaksOfCharacter(Ref<Object> sender) {
    if (!sender) return false;
    const Object& object = *sender;
    const auto component = sender.As<Component>();
    if (component && component->HasTag("Player")) return true;
    return ((component ? component->Name() : "") + " (" + TypeName(typeid(object)) + ")").find("Char") !=
           std::string::npos;
}

}  // namespace

void QvPropsData::Describe(Class<QvPropsData>& type) {
    type.Field("_propsTypeID", &QvPropsData::_propsTypeID)
        .Field("_propsID", &QvPropsData::_propsID)
        .Field("_uniqueProps", &QvPropsData::_uniqueProps)
        .Field("_registerAtStart", &QvPropsData::_registerAtStart)
        .Field("_isCover", &QvPropsData::_isCover)
        .Field("_boundRect", &QvPropsData::_boundRect)
        .Field("propsCollisionController", &QvPropsData::propsCollisionController)
        .Field("OnGrabEvent", &QvPropsData::OnGrabEvent)
        .Field("OnReleaseEvent", &QvPropsData::OnReleaseEvent)
        .Shorthand("picture",
                   [](QvPropsData& item, const DataNode& data) {
                       std::shared_ptr<Sprite> sprite;
                       ReadValue(data, sprite);
                       // Without a sprite the bound keeps its earlier value.
                       if (sprite) item._boundRect = sprite->Bounds();
                   })
        .Operation("Grab", &QvPropsData::Grab)
        .Operation("Release", &QvPropsData::Release)
        .Operation("Tap", &QvPropsData::Tap)
        .Operation("ApplyBoundRectByColliderBound", &QvPropsData::ApplyBoundRectByColliderBound);
}

Event<std::int64_t, Ref<Transform>>& QvPropsData::OnTap() {
    return events->onTap;
}
Event<>& QvPropsData::OnGrab() {
    return events->onGrab;
}
Event<>& QvPropsData::OnGrabCharacter() {
    return events->onGrabCharacter;
}

void QvPropsData::SetPropsTypeID(std::int64_t id) {
    // The first nonzero id stays: setting 5 and then 7 leaves 5.
    if (_propsTypeID == 0) _propsTypeID = id;
}

void QvPropsData::SetPropsID(std::int64_t id) {
    if (_propsID == 0) _propsID = id;
}

void QvPropsData::Start() {
    if (!_registerAtStart) return;
    SyncCollider();
    if (QvScenePropsController::Instance()->AddProps(this)) return;
    // A refused item announces a grab before it is destroyed, so listeners to its events hear of
    // it first.
    Grab(this, nullptr);
    Destroy(GetObject());
}

void QvPropsData::Grab(Ref<Object> sender, const EventArgs* args) {
    (SpeaksOfCharacter(sender) ? OnGrabCharacter() : OnGrab()).Raise();
    // Listeners get the item itself as the sender, whoever asked for the grab.
    OnGrabEvent.Raise(this, args);
}

void QvPropsData::Release(Ref<Object>, const EventArgs* args) {
    OnReleaseEvent.Raise(this, args);
}
void QvPropsData::Tap(Ref<Object>, const EventArgs*) {
    OnTap().Raise(_propsTypeID, GetTransform());
}

Ref<BoxCollider2D> QvPropsData::Collider() const {
    return GetComponent<BoxCollider2D>();
}
bool QvPropsData::IsDetectable() const {
    return Collider() && Collider()->IsEnabled();
}

void QvPropsData::UndetectTemporary(float time) {
    if (!Collider()) return;
    Collider()->SetEnabled(false);
    // With a time of 0 or less the collider stays off until EnableDetector is called.
    if (time > 0) CallLater({this, &QvPropsData::EnableDetector}, time);
}

void QvPropsData::EnableDetector() {
    if (Collider()) Collider()->SetEnabled(true);
}

void QvPropsData::SyncCollider() {
    const Ref<BoxCollider2D> collider = Collider();
    if (!collider) return;
    const Rect bound = BoundRect();
    collider->SetOffset(bound.Center());
    // Thin items stay easy to touch: a bound of 0.3 by 2 gets a collider of 0.7 by 2 around the
    // same centre, and the bound itself is unchanged.
    collider->SetSize({std::max(bound.width, SmallestTouchArea), std::max(bound.height, SmallestTouchArea)});
}

void QvPropsData::ApplyBoundRectByColliderBound() {
    if (!Collider()) return;
    const Rect world = Collider()->Bounds();
    SetBoundRect(Rect::FromCenter(GetTransform()->ToLocal(world.Center()), world.Size()));
}

bool QvPropsData::IsBounded(Vec2 point) const {
    const Vec2 local = GetTransform()->ToLocal(point);
    const Rect bound = BoundRect();
    // The upper limits are excluded: with x from 0 to 1, a point at 1 is outside.
    return bound.Contains(local) && local.x < bound.Max().x && local.y < bound.Max().y;
}

// The order of the corners matters to callers: the first two form the bottom edge, which Search
// uses, and the first and last are opposite, which GetWorldBoundCenter uses.
QvPropsData::Corners QvPropsData::WorldCorners(const Rect& rect) const {
    const Vec3 position = GetTransform()->Position();
    // Scale is fixed at 1, so the corners follow the item's position and rotation but not its
    // scale.
    const Affine place = Affine::From(Vec2(position), GetTransform()->Rotation(), {1, 1});
    const auto at = [&](float x, float y) { return Vec3(place.Point({x, y}), position.z); };
    return {at(rect.x, rect.y), at(rect.Max().x, rect.y), at(rect.x, rect.Max().y), at(rect.Max().x, rect.Max().y)};
}

Vec3 QvPropsData::GetWorldBoundCenter() const {
    const Corners corners = GetWorldBoundPoints();
    return (corners.front() + corners.back()) / 2.0f;
}

Vec2 QvPropsData::ScaledOut(Vec2 pivot) const {
    // Dividing by the scale cancels the item's own scaling in ToWorld: at scale 2 a pivot of 1
    // becomes 0.5 and ends up 1 away again. The x scale serves both axes, and a scale of 0 skips
    // the division.
    const float scale = GetTransform()->LocalScale().x;
    return GetTransform()->ToWorld(scale == 0 ? pivot : pivot / scale);
}

}  // namespace dollhouse
