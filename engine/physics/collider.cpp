/*
 * Keeps the physics world told about colliders and works out their shapes. Setters and OnEnable go
 * through Changed, which reports to PhysicsWorld only while the collider is enabled. WorldShape
 * computes the shape afresh from the transform, as corners and a radius in world space, and
 * Overlaps hands two such shapes to Box2D's distance test.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/assets/class.h"
#include "engine/physics/physics_world.h"

namespace dollhouse {
namespace {

/// Absorbs the rounding of the distance test far from the origin.
constexpr float Skin = 5e-5f;

// The test reads only corners and radius. They are set directly because Set() refuses flat shapes.
b2PolygonShape ToPolygon(const ColliderShape& shape) {
    b2PolygonShape polygon;
    // Box2D's polygon has room for a fixed number of vertices, so the count must stay within it.
    polygon.m_count = shape.count;
    polygon.m_radius = shape.radius + Skin;
    for (int i = 0; i < shape.count; ++i) polygon.m_vertices[i].Set(shape.points[i].x, shape.points[i].y);
    return polygon;
}

}  // namespace

void KinematicBody2D::TellColliders() {
    for (const Ref<Collider2D>& collider : GetComponentsInChildren<Collider2D>()) collider->Changed();
}

ColliderShape ColliderShape::Box(const Rect& rect, const Affine& mapping) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    // The corners go round in order and are mapped one by one, so a turned box keeps its true
    // outline instead of growing to an upright one.
    return {{mapping.Point(min), mapping.Point({max.x, min.y}), mapping.Point(max), mapping.Point({min.x, max.y})}, 4};
}

Rect ColliderShape::Bounds() const {
    // Needs at least one point. The point (2, 3) with radius 1 gives bounds from (1, 2) to (3, 4).
    Vec2 min = points[0];
    Vec2 max = points[0];
    for (int i = 1; i < count; ++i) {
        min = {std::min(min.x, points[i].x), std::min(min.y, points[i].y)};
        max = {std::max(max.x, points[i].x), std::max(max.y, points[i].y)};
    }
    return Rect::FromMinMax(min - radius, max + radius);
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    const b2PolygonShape a = ToPolygon(*this);
    const b2PolygonShape b = ToPolygon(other);
    b2Transform identity;
    identity.SetIdentity();
    // The points are already in world space, hence the identity transforms. Both polygons carry
    // Skin, so shapes up to about 0.0001 apart still overlap.
    return b2TestOverlap(&a, 0, &b, 0, identity, identity);
}

void Collider2D::Describe(Class<Collider2D>& type) {
    type.Field("offset", &Collider2D::_offset).Field("isTrigger", &Collider2D::_isTrigger);
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    Changed();
}

void Collider2D::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Changed();
}

Ref<KinematicBody2D> Collider2D::Body() const {
    // Starts at the collider's own transform and climbs. A disabled body is passed over, so one
    // further up can take its place.
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        const auto body = at->GetComponent<KinematicBody2D>();
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

void Collider2D::Changed() {
    if (_inWorld) PhysicsWorld::Current().NoteChange(*this);
}

void Collider2D::OnEnable() {
    // Set first, or Changed would do nothing.
    _inWorld = true;
    Changed();
}

void Collider2D::OnDisable() {
    // Cleared first, so that a later setter call on the disabled collider does not report it
    // again.
    _inWorld = false;
    PhysicsWorld::Current().Remove(*this);
}

void BoxCollider2D::Describe(Class<BoxCollider2D>& type) {
    type.Field("size", &BoxCollider2D::_size);
}

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    Changed();
}

ColliderShape BoxCollider2D::WorldShape() const {
    return ColliderShape::Box(Rect::FromCenter(Offset(), _size), GetTransform()->LocalToWorld());
}

void CircleCollider2D::Describe(Class<CircleCollider2D>& type) {
    type.Field("radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    Changed();
}

ColliderShape CircleCollider2D::WorldShape() const {
    const Affine& world = GetTransform()->LocalToWorld();
    // A circle stays a circle under uneven scaling and takes the longer axis: radius 0.5 with axes
    // of length 2 and 3 gives 1.5.
    const float scale = std::max(Length(world.xAxis), Length(world.yAxis));
    return ColliderShape::Circle(world.Point(Offset()), std::abs(_radius) * scale);
}

}  // namespace dollhouse
