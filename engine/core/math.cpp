/*
 * Implements stepping towards a target, reading hex colours, and building, inverting and bounding
 * affine mappings, all without shared state. An Affine holds the images of the two unit axes and
 * of the origin, and its methods compute with those directly.
 */
#include "engine/core/math.h"

#include <charconv>

namespace dollhouse {
namespace {

template <class V>
V StepTowards(V current, V target, float step) {
    const float distance = Distance(current, target);
    // From (0, 0) to (3, 4) with step 1 it moves a fifth of the way, to (0.6, 0.8). The test for 0
    // prevents a division by zero when the step is negative.
    return distance <= step || distance == 0 ? target : current + (target - current) * (step / distance);
}

}  // namespace

float MoveTowards(float current, float target, float step) {
    return std::abs(target - current) <= step ? target : current + (target > current ? step : -step);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float step) {
    return StepTowards(current, target, step);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float step) {
    return StepTowards(current, target, step);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    // In the short form each digit is divided by 15, so "#f80" gives 1, 0.533 and 0; alpha stays 1
    // unless given.
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so comparing the end also
        // rejects "1g".
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::From(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
    const float cos = std::cos(ToRadians(degrees));
    const float sin = std::sin(ToRadians(degrees));
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, translation};
}

Rect Affine::Bounds(const Rect& rect) const {
    // A 2 by 2 square turned by 45 degrees gets sides of 1.414 + 1.414 = 2.83.
    const Vec2 size(std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height));
    return Rect::FromCenter(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // Needs the inverted axes set first; this origin makes the inverse take the old origin back to
    // zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace dollhouse
