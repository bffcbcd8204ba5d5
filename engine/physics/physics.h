#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Queries for enabled colliders. They see every move made so far, this frame's included, and answer nearest
/// (smallest z) first; of two at one depth, the smaller first.
namespace dollhouse::Physics {

std::vector<Ref<Collider2D>> Overlap(const ColliderShape& shape);

inline std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point) {
    return Overlap(ColliderShape::Circle(point, 0));
}

/// The upright rectangle between any two opposite corners.
inline std::vector<Ref<Collider2D>> OverlapArea(Vec2 corner, Vec2 opposite) {
    return Overlap(ColliderShape::Box(Rect::FromMinMax(corner, opposite)));
}

}  // namespace dollhouse::Physics
