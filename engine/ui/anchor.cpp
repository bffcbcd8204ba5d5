/*
 * Translates data into anchors by name and into margins from one, two or four numbers.
 */
#include "engine/ui/anchor.h"

#include "engine/assets/data.h"

namespace dollhouse {

EnumNames<Anchor> NamesOf(Anchor) {
    return {{"top-left", Anchor::TopLeft},        {"top", Anchor::Top},
            {"top-right", Anchor::TopRight},      {"left", Anchor::Left},
            {"center", Anchor::Center},           {"right", Anchor::Right},
            {"bottom-left", Anchor::BottomLeft},  {"bottom", Anchor::Bottom},
            {"bottom-right", Anchor::BottomRight}};
}

Margins Margins::FromData(const DataNode& data) {
    if (data.IsArray() && data.Elements().size() == 4) {
        const auto sides = data.Elements();
        return {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
    }
    // Anything but four elements is read as a pair, sides first: [8, 4] leaves 8 left and right, 4
    // top and bottom.
    const Vec2 both = data.AsVec2();
    return {both.x, both.y, both.x, both.y};
}

}  // namespace dollhouse
