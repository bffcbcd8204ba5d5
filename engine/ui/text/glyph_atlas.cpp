/*
 * Places each picture to the right of the last, starts a new row when the width runs out and a new
 * page when the height does. Earlier pages are not filled any further.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <utility>

namespace dollhouse {

GlyphAtlas::Slot GlyphAtlas::Add(const Bitmap& picture) {
    if (picture.width > PageSize || picture.height > PageSize) return {};
    if (_x + picture.width > PageSize) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    if (_pages.empty() || _y + picture.height > PageSize) {
        Bitmap page(PageSize, PageSize);
        std::ranges::fill(page.pixels, Pixel{255, 255, 255, 0});
        _pages.push_back(std::make_unique<Texture>(std::move(page)));
        _x = _y = _rowHeight = 0;
    }
    _pages.back()->Update(picture, _x, _y);
    // _y counts down from the top but the slot counts up from the bottom: a picture 24 high at _y
    // 0 has its low edge at 1000 / 1024.
    const Vec2 corner = Vec2(_x, PageSize - _y - picture.height) / Vec2(PageSize);
    const Vec2 size = Vec2(picture.width, picture.height) / Vec2(PageSize);
    _x += picture.width;
    _rowHeight = std::max(_rowHeight, picture.height);
    return {_pages.back().get(), Rect::FromMinMax(corner, corner + size)};
}

}  // namespace dollhouse
