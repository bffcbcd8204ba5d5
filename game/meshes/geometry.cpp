/*
 * Finds where segments meet, and where one meets the edges of a rectangle. GetIntersectPoint
 * settles shared ends and degenerate segments first, then solves for the crossing of the two lines
 * and keeps it only if it lies on both segments.
 */
#include "game/meshes/geometry.h"

#include <limits>

namespace dollhouse {

namespace Geom2DUtils {
namespace {

// NaN never equals itself, so callers have to test for it with isnan.
constexpr Vec2 Nowhere(std::numeric_limits<float>::quiet_NaN());

bool Coincide(Vec2 a, Vec2 b) {
    // Compares squared lengths: 1e-10 stands for a distance of 0.00001.
    return Dot(a - b, a - b) < 1e-10f;
}

bool IsBetween(float start, float end, float value) {
    return std::abs(std::clamp(value, std::min(start, end), std::max(start, end)) - value) <= BoundMembershipThreshold;
}

double Cross(Vec2 a, Vec2 b) {
    return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
}

}  // namespace

bool IsBounded(Vec2 start, Vec2 end, Vec2 checkPoint) {
    return IsBetween(start.x, end.x, checkPoint.x) && IsBetween(start.y, end.y, checkPoint.y);
}

Vec2 GetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (Coincide(a, c) || Coincide(a, d)) return a;
    if (Coincide(b, c) || Coincide(b, d)) return b;
    if (Coincide(a, b) || Coincide(c, d)) return Nowhere;

    const Vec2 first = b - a;
    const double slant = Cross(first, d - c);
    // Parallel segments, overlapping ones included, have no single crossing, and the division
    // below would be by zero.
    if (slant == 0) return Nowhere;
    // The fraction of the way from a to b. For (0,0)-(4,0) and (1,-1)-(1,1) it is 2 / 8 = 0.25,
    // giving (1,0).
    const double along = Cross(c - a, d - c) / slant;
    const Vec2 crossing(a.x + first.x * along, a.y + first.y * along);
    return IsBounded(a, b, crossing) && IsBounded(c, d, crossing) ? crossing : Nowhere;
}

std::vector<Vec2> GetRectSegmentIntersectPoints(const Rect& rect, Vec2 a, Vec2 b) {
    const Vec2 corners[] = {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
    std::vector<Vec2> points;
    for (int edge = 0; edge < 4; ++edge) {
        const Vec2 point = GetIntersectPoint(corners[edge], corners[(edge + 1) % 4], a, b);
        if (!std::isnan(point.x)) points.push_back(point);
    }
    return points;
}

}  // namespace Geom2DUtils

}  // namespace dollhouse
