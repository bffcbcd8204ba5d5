#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace dollhouse {

/// Packs small white pictures into a few large textures, row by row.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    struct Slot {
        Texture* texture = nullptr;
        /// As fractions of the texture from its bottom left.
        Rect part;
    };

    /// A picture larger than a page gets no texture.
    Slot Add(const Bitmap& picture);
    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    std::vector<std::unique_ptr<Texture>> _pages;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

}  // namespace dollhouse
