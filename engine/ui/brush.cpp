/*
 * Passes one graphic's drawing on to the painter, adding the transform, clip and alpha last set by
 * Place. Call Place before drawing each graphic, as these stay in force until the next call.
 */
#include "engine/ui/brush.h"

#include <utility>

namespace dollhouse {

Brush::Brush(Painter& painter) : _painter(painter) {
    _painter.SetTarget(nullptr);
    // The target must be set first, because the clip starts out as its whole size.
    _clip = Rect::FromMinMax({0, 0}, _painter.TargetSize());
}

Brush::~Brush() {
    // Lifts the clip so that it does not cut what is painted next.
    _painter.SetClip(std::nullopt);
}

void Brush::Place(const Affine& toScreen, const Rect& clip, float alpha) {
    _toScreen = toScreen;
    _alpha = alpha;
    // The painter hears of a clip only when it differs from the last.
    if (std::exchange(_clip, clip) != clip) _painter.SetClip(clip);
}

void Brush::Draw(Texture* texture, const Rect& area, const Rect& part, Color color) {
    _painter.Quad(texture, _toScreen, area, Faded(color), part);
}

void Brush::DrawSector(Texture* texture, const Rect& area, float turns, Color color) {
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{_toScreen.Point(area.Min() + fraction * area.Size()),
                      Pixel::From(Faded(color)),
                      {fraction.x, 1 - fraction.y}};
    };
    const auto onEdge = [&](float turned) {
        // Dividing by the longer side pushes the hand from the circle out to the square's edge: an
        // eighth turn, about (0.71, 0.71), lands on the corner (1, 1). The sign of `turns` mirrors
        // x alone.
        const Vec2 hand(std::sin(2 * Pi * std::copysign(turned, turns)), std::cos(2 * Pi * turned));
        return vertexAt(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    // In eighths, so that no triangle cuts a corner.
    constexpr float Eighth = 0.125f;
    constexpr int Corners[] = {0, 1, 2};
    const float sweep = Clamp01(std::abs(turns));
    // A sweep of 0.3 gives triangles ending at 0.125, 0.25 and 0.3.
    for (float from = 0; from < sweep; from += Eighth) {
        const Vertex triangle[] = {vertexAt({0.5f, 0.5f}), onEdge(from), onEdge(std::min(from + Eighth, sweep))};
        _painter.Triangles(texture, triangle, Corners);
    }
}

void Brush::DrawSliced(Sprite& sprite, const Rect& area, float borderScale, Color color) {
    _painter.Sliced(sprite, _toScreen, area, Faded(color), borderScale);
}

void Brush::DrawPlaced(Sprite& sprite, const Affine& place, Color color) {
    const Rect area =
        Rect::FromMinMax(-sprite.Pivot() * sprite.PixelSize(), (1.0f - sprite.Pivot()) * sprite.PixelSize());
    if (color.a <= 0 || place.Determinant() == 0 || !Shows(place.Bounds(area))) return;
    _painter.Stretched(sprite, _toScreen * place, area, Faded(color));
}

}  // namespace dollhouse
