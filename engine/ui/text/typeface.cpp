/*
 * Opens a font with SDL_ttf and tells, one character at a time, whether the font has it, how wide
 * it is and what it looks like. Measuring and drawing share one font handle, so both call Use
 * first to set the size and outline they need, whatever the call before left behind. Draw renders
 * a glyph, and Crop cuts it down to its visible pixels and places them relative to the pen.
 */
#include "engine/ui/text/typeface.h"

#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "engine/storage/files.h"

namespace dollhouse {
namespace {

/// Advances come in whole pixels, so they are measured at a size where that is fine enough.
constexpr int MeasuringSize = 512;

int AlphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found before the cast to
    // 32-bit pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    return static_cast<int>(row[x] >> surface.format->Ashift & 0xFF);
}

/// `pen` counts from the surface's top left.
Typeface::Picture Crop(const SDL_Surface& surface, int penX, int penY) {
    // The bounds start inside out, so the first visible pixel sets all four, and `right` stays at
    // -1 when there is none.
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    Bitmap bitmap(right - left + 3, bottom - top + 3);
    std::ranges::fill(bitmap.pixels, Pixel{255, 255, 255, 0});
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            bitmap.At(x - left + 1, y - top + 1).a = static_cast<std::uint8_t>(AlphaAt(surface, x, y));
        }
    }
    // The corner includes the clear margin. With the pen at (3, 20), leftmost column 5 and lowest
    // row 19, it is (1, -1).
    return {std::move(bitmap), Vec2(left - 1 - penX, penY - bottom - 2)};
}

}  // namespace

struct Typeface::Native {
    // The library counts these calls.
    Native() { TTF_Init(); }
    // The font is closed while the library is still up and `bytes` still exists, as members are
    // destroyed after this body.
    ~Native() {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    }

    /// What the font is read from, for as long as it lives.
    std::string bytes;
    TTF_Font* font = nullptr;
    int pixelSize = MeasuringSize;
};

Typeface::Typeface() : _native(std::make_unique<Native>()) {}
Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::Open(const std::string& path) {
    std::unique_ptr<Typeface> face(new Typeface());
    // Read through the one door to files, which never waits at a named pipe.
    auto bytes = Files::Read(path);
    if (!bytes) return nullptr;
    face->_native->bytes = std::move(*bytes);
    // The address is taken only after the move, because SDL reads from this memory without copying
    // it.
    const std::string& font = face->_native->bytes;
    face->_native->font =
        TTF_OpenFontRW(SDL_RWFromConstMem(font.data(), static_cast<int>(font.size())), 1, MeasuringSize);
    if (!face->_native->font) return nullptr;
    // Unhinted shapes scale evenly, so an advance measured at one size holds for the others.
    TTF_SetFontHinting(face->_native->font, TTF_HINTING_NONE);
    return face;
}

void Typeface::Use(int pixelSize, int outline) {
    TTF_Font* font = _native->font;
    if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
    if (std::exchange(_native->pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
}

bool Typeface::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(_native->font, code) != 0;
}

float Typeface::Advance(char32_t code) {
    Use(MeasuringSize, 0);
    int advance = 0;
    TTF_GlyphMetrics32(_native->font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 256 pixels becomes 0.5 em.
    return static_cast<float>(advance) / MeasuringSize;
}

Typeface::Picture Typeface::Draw(char32_t code, int pixelSize, int outline) {
    TTF_Font* font = _native->font;
    // Measured without the outline, which is added to the pen's place by hand.
    Use(pixelSize, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // A glyph that reaches left of the pen moves the pen inwards: `left` at -3 with an outline of
    // 2 gives 5, while `left` at 4 gives 2.
    const int penX = std::max(-left, 0) + outline;
    const int penY = std::max(TTF_FontAscent(font), top) + outline;

    Use(pixelSize, outline);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? Crop(*surface, penX, penY) : Picture();
}

}  // namespace dollhouse
