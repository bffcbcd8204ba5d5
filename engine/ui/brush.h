#pragma once

#include <algorithm>

#include "engine/render/painter.h"

namespace dollhouse {

/// The painter as one graphic sees it: in the graphic's own space, faded and cut off as the objects above it say.
class Brush {
public:
    /// Turns the painter to the screen.
    explicit Brush(Painter& painter);
    ~Brush();
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    void Place(const Affine& toScreen, const Rect& clip, float alpha);

    float PixelsPerUnit() const { return std::max(Length(_toScreen.xAxis), Length(_toScreen.yAxis)); }
    /// False when nothing drawn in the area would be seen.
    bool Shows(const Rect& area) const { return _alpha > 0 && _toScreen.Bounds(area).Overlaps(_clip); }
    Texture& TextureFor(Sprite& sprite, const Rect& area) const { return Painter::TextureFor(sprite, _toScreen, area); }

    // In these a null texture is plain colour.
    void Fill(const Rect& area, Color color) { Draw(nullptr, area, {0, 0, 1, 1}, color); }
    /// `part` is the piece of the texture that covers the area, as fractions from its bottom left.
    void Draw(Texture* texture, const Rect& area, const Rect& part, Color color);
    /// The slice that a clock's hand sweeps from the top in this many turns; negative is anticlockwise.
    void DrawSector(Texture* texture, const Rect& area, float turns, Color color);
    void DrawSliced(Sprite& sprite, const Rect& area, float borderScale, Color color);
    /// The sprite at its own size in pixels, with its pivot at the origin of `place`.
    void DrawPlaced(Sprite& sprite, const Affine& place, Color color);

private:
    Color Faded(Color color) const { return color.WithAlpha(color.a * _alpha); }

    Painter& _painter;
    Affine _toScreen;
    Rect _clip;
    float _alpha = 1;
};

}  // namespace dollhouse
