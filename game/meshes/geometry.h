#pragma once

#include <vector>

#include "engine/core/math.h"

namespace dollhouse {

namespace Geom2DUtils {

constexpr float BoundMembershipThreshold = 0.00001f;

/// Whether the point lies in the upright box that the other two span, give or take the threshold.
bool IsBounded(Vec2 start, Vec2 end, Vec2 checkPoint);
/// Where the segments a-b and c-d cross; both coordinates are NaN when they do not.
Vec2 GetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// Where the segment crosses the bottom, right, top and left edges, in that order. A corner is listed twice.
std::vector<Vec2> GetRectSegmentIntersectPoints(const Rect& rect, Vec2 a, Vec2 b);

}  // namespace Geom2DUtils

}  // namespace dollhouse
