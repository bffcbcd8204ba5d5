#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace dollhouse {

class DataNode;

/// One of the nine places in a rectangle. Data writes them "top-left", "top", ... "center", ... "bottom-right".
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

EnumNames<Anchor> NamesOf(Anchor);

/// The place as fractions of the rectangle, from its lower left corner.
inline Vec2 FractionOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

/// Room left free inside a rectangle. Data writes one number, [sides, top and bottom] or [left, top, right, bottom].
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Margins All(float width) { return {width, width, width, width}; }
    static Margins FromData(const DataNode& data);

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
};

}  // namespace dollhouse
