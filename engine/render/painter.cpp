/*
 * Gathers triangles into one batch and hands it to SDL when the texture or the blend mode changes,
 * or before the target is switched, clipped, cleared or read. Triangles and Quad enter through
 * Join, which decides whether the pending batch can go on, and the sprite methods cut their shapes
 * into quads. Pending triangles belong to the state they were added under, so code that changes
 * that state has to flush first. Positions count from the bottom until Flush turns them over for
 * SDL.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/raw_frame.h"

namespace dollhouse {
namespace {

// Flush passes the vertices to SDL through a cast, so a difference in size or in the place of the
// texture coordinates must stop the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// The limit along each axis, which bounds the loops in Tiled however small a tile gets.
constexpr int MostTiles = 256;

constinit RunLocal<Painter> current;

SDL_Renderer* Native() {
    return Display::Renderer().get();
}

// Answers the larger of the two axis scales, so an uneven stretch is measured by its more enlarged
// direction. Axes of length 3 and 2 with a stretch of 0.5 give 1.5.
float Magnification(const Affine& toTarget, Vec2 stretch) {
    return std::max(Length(toTarget.xAxis) * std::abs(stretch.x), Length(toTarget.yAxis) * std::abs(stretch.y));
}

}  // namespace

Painter& Painter::Current() {
    return *current;
}

void Painter::SetTarget(RenderTexture* target) {
    // This must run before _target changes, because Flush draws to the old target and flips
    // positions by its height.
    Flush();
    SDL_SetRenderTarget(Native(), target ? target->Native() : nullptr);
    SDL_RenderSetClipRect(Native(), nullptr);
    _target = target;
}

Vec2 Painter::TargetSize() const {
    return _target ? Vec2(_target->Width(), _target->Height()) : Screen::Size();
}

void Painter::SetClip(std::optional<Rect> clip) {
    Flush();
    // The clamp keeps huge and infinite values within what an int can hold.
    const auto round = [](float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); };
    SDL_Rect area{};
    if (clip) {
        // SDL measures from the top, so y is the gap above the clip. In a target 600 high, a clip
        // from 100 to 300 starts at 600 - 300 = 300.
        area = {round(clip->x), round(TargetSize().y - clip->Max().y), round(clip->width), round(clip->height)};
        // An empty rectangle would switch clipping off; one outside the target hides everything, as it should.
        if (area.w <= 0 || area.h <= 0) area = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(Native(), clip ? &area : nullptr);
}

void Painter::Clear(Color color) {
    Flush();
    const Pixel pixel = Pixel::From(color);
    SDL_SetRenderDrawColor(Native(), pixel.r, pixel.g, pixel.b, pixel.a);
    SDL_RenderClear(Native());
}

int Painter::Join(Texture* texture, bool opaque) {
    // Not blending is much the cheaper on a software device, and walls and floors cover most of the screen.
    int mode = opaque && (!texture || texture->IsOpaque()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The opaque shortcut is for alpha blending alone: adding and multiplying need the target's
    // old pixels even under an opaque source.
    if (_blend != Blend::Alpha) mode = _blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_MOD;
    // The old batch has to go out before its texture and mode are overwritten below. The vertex
    // list is then empty, so the index answered is 0.
    if (texture != _batchTexture || mode != _batchMode) Flush();
    if (texture) texture->Native();
    _batchTexture = texture;
    _batchMode = mode;
    return static_cast<int>(_vertices.size());
}

void Painter::Flush() {
    if (!_indices.empty()) {
        const float height = TargetSize().y;
        // The flip happens in place, which is sound because the list is cleared below and no
        // vertex is turned twice.
        for (Vertex& vertex : _vertices) vertex.position.y = height - vertex.position.y;
        SDL_Texture* texture = _batchTexture ? _batchTexture->Native() : nullptr;
        const auto mode = static_cast<SDL_BlendMode>(_batchMode);
        // SDL takes the blend mode of textured geometry from the texture and that of plain
        // geometry from the renderer.
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(Native(), mode);
        SDL_RenderGeometry(Native(), texture, reinterpret_cast<const SDL_Vertex*>(_vertices.data()),
                           static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
    }
    _vertices.clear();
    _indices.clear();
    // The batch does not own its texture, so it lets go of the pointer once the triangles are
    // sent.
    _batchTexture = nullptr;
}

void Painter::Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // One translucent vertex makes the whole call blend.
    const int first =
        Join(texture, std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; }));
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Indices arrive relative to this call's own vertices. With 4 vertices already pending, index
    // 2 becomes 6.
    for (const int index : indices) _indices.push_back(first + index);
}

void Painter::Quad(Texture* texture, const Affine& toTarget, const Rect& rect, Color color, const Rect& part) {
    const Pixel pixel = Pixel::From(color);
    // Leaving before Join means that a skipped quad does not end the pending batch.
    if (pixel.a == 0 || rect.width == 0 || rect.height == 0) return;
    const int first = Join(texture, pixel.a == 255);
    const Vec2 corner = toTarget.Point(rect.Min());
    const Vec2 across = toTarget.xAxis * rect.width;
    const Vec2 up = toTarget.yAxis * rect.height;
    const float left = Clamp01(part.x), right = Clamp01(part.x + part.width);
    // The part counts from the bottom and texture coordinates from the top: y 0.25 with height 0.5
    // gives a bottom of 0.75 and a top of 0.25.
    const float bottom = Clamp01(1 - part.y), top = Clamp01(1 - part.y - part.height);
    _vertices.insert(_vertices.end(), {{corner, pixel, {left, bottom}},
                                       {corner + across, pixel, {right, bottom}},
                                       {corner + across + up, pixel, {right, top}},
                                       {corner + up, pixel, {left, top}}});
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Texture& Painter::TextureFor(Sprite& sprite, const Affine& toTarget, const Rect& rect) {
    // The stretch is the size of one sprite pixel in the units of the rectangle: a sprite 100
    // pixels wide over a width of 50 gives 0.5, which the transform then scales.
    return sprite.TextureFor(Magnification(toTarget, rect.Size() / sprite.PixelSize()), Current().NeededSharpness());
}

void Painter::Stretched(Sprite& sprite, const Affine& toTarget, const Rect& rect, Color color, const Rect& part) {
    // A part from 0.25 to 0.75 of a rectangle 200 wide covers 50 to 150. The texture is still
    // chosen for the whole rectangle, so showing more or less of it does not change the
    // magnification.
    const Rect shown = Rect::FromMinMax(rect.Min() + part.Min() * rect.Size(), rect.Min() + part.Max() * rect.Size());
    Quad(&TextureFor(sprite, toTarget, rect), toTarget, shown, color, part);
}

void Painter::Sliced(Sprite& sprite, const Affine& toTarget, const Rect& rect, Color color, float pixelSize) {
    const Sprite::Border& border = sprite.GetBorder();
    // Borders that do not fit shrink together, which keeps corners round.
    if (const float wide = border.left + border.right; wide > 0) pixelSize = std::min(pixelSize, rect.width / wide);
    // Both axes share one pixel size, so the tighter one wins. Borders of 20 and 20 in a height of
    // 30 bring a pixel size of 1 down to 0.75, and each then takes 15.
    if (const float high = border.top + border.bottom; high > 0) pixelSize = std::min(pixelSize, rect.height / high);
    Texture& texture = sprite.TextureFor(Magnification(toTarget, Vec2(pixelSize)), NeededSharpness());
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Cuts are positions in the rectangle and parts the matching fractions of the sprite. Each
    // list gives x and y from separate entries, so four points make the nine cells; Quad drops
    // those without width or height.
    const Vec2 cuts[] = {rect.Min(), rect.Min() + low * pixelSize, rect.Max() - high * pixelSize, rect.Max()};
    const Vec2 parts[] = {{0, 0}, low / sprite.PixelSize(), 1.0f - high / sprite.PixelSize(), {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) {
                return Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            Quad(&texture, toTarget, cell(cuts), color, cell(parts));
        }
    }
}

void Painter::Tiled(Sprite& sprite, const Affine& toTarget, const Rect& rect, Color color, float pixelSize) {
    Texture& texture = sprite.TextureFor(Magnification(toTarget, Vec2(pixelSize)), NeededSharpness());
    const Vec2 tile = sprite.PixelSize() * pixelSize;
    const Rect target = Rect::FromMinMax({0, 0}, TargetSize());
    for (int y = 0; y < MostTiles && y * tile.y < rect.height; ++y) {
        for (int x = 0; x < MostTiles && x * tile.x < rect.width; ++x) {
            const Vec2 offset = Vec2(x, y) * tile;
            // The last tile is cut, not squeezed: a width of 25 with tiles of 10 leaves 5 for the
            // third, which shows the left half of the sprite.
            const Vec2 size(std::min(tile.x, rect.width - offset.x), std::min(tile.y, rect.height - offset.y));
            const Rect cell = Rect::FromMinMax(rect.Min() + offset, rect.Min() + offset + size);
            if (toTarget.Bounds(cell).Overlaps(target))
                Quad(&texture, toTarget, cell, color, Rect::FromMinMax({0, 0}, size / tile));
        }
    }
}

void Painter::ReadInto(void* pixels, int width, int height, std::uint32_t format) {
    // Triangles still waiting in the batch would be missing from the picture.
    Flush();
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(Native(), &area, format, pixels, width * SDL_BYTESPERPIXEL(format)) != 0)
        throw std::runtime_error(std::string("cannot read the picture back: ") + SDL_GetError());
}

RawFrame Painter::ReadRawFrame() {
    RawFrame frame(static_cast<int>(TargetSize().x), static_cast<int>(TargetSize().y));
    ReadInto(frame.pixels.data(), frame.width, frame.height, SDL_PIXELFORMAT_ARGB8888);
    return frame;
}

Bitmap Painter::ReadPixels() {
    Bitmap bitmap(static_cast<int>(TargetSize().x), static_cast<int>(TargetSize().y));
    ReadInto(bitmap.pixels.data(), bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32);
    // The screen is reported as opaque, while a render texture keeps the alpha that was drawn into
    // it.
    if (!_target) {
        for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    }
    return bitmap;
}

}  // namespace dollhouse
