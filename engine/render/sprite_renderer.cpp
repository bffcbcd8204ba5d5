/*
 * Places a sprite, or a plain rectangle when there is none, on its object and passes it to the
 * painter. Drawing and the reported world bounds both rest on LocalBounds and ToWorld, so they
 * cover the same area. Prepare asks for the texture ahead of drawing, through the same transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/class.h"
#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace dollhouse {

void SpriteRenderer::Describe(Class<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("size", &SpriteRenderer::_size)
        .Field("fit", &SpriteRenderer::_fit)
        .Operation("SetSprite", &SpriteRenderer::SetSprite)
        .Operation("SetColor", &SpriteRenderer::SetColor)
        .Operation("SetFlipX", &SpriteRenderer::SetFlipX);
}

Vec2 SpriteRenderer::Size() const {
    return _size ? *_size : _sprite ? _sprite->Size() : Vec2(0, 0);
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 pivot = _sprite ? _sprite->Pivot() : Vec2(0.5f, 0);
    const Vec2 size = Size();
    // Puts the pivot at the object's origin: size (2, 3) with pivot (0.5, 0) spans x -1 to 1 and y
    // 0 to 3.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine SpriteRenderer::ToWorld() const {
    Affine toWorld = GetTransform()->LocalToWorld();
    // The position stays, so the picture mirrors about its pivot: a span of x 0 to 2 becomes -2 to
    // 0.
    if (_flipX) toWorld.xAxis = -toWorld.xAxis;
    if (_flipY) toWorld.yAxis = -toWorld.yAxis;
    return toWorld;
}

Rect SpriteRenderer::WorldBounds() const {
    return ToWorld().Bounds(LocalBounds());
}

void SpriteRenderer::Draw(Painter& painter, const Affine& view) {
    constexpr float PixelSize = 1 / Sprite::PixelsPerUnit;
    const Color color = _color * _material.color;
    if (color.a <= 0) return;
    const Affine toTarget = view * ToWorld();
    if (!_sprite) {
        painter.Quad(nullptr, toTarget, LocalBounds(), color);
    } else if (_fit == SpriteFit::Sliced) {
        painter.Sliced(*_sprite, toTarget, LocalBounds(), color, PixelSize);
    } else if (_fit == SpriteFit::Tiled) {
        painter.Tiled(*_sprite, toTarget, LocalBounds(), color, PixelSize);
    } else {
        painter.Stretched(*_sprite, toTarget, LocalBounds(), color, {0, 0, 1, Clamp01(_material.cutoff)});
    }
}

bool SpriteRenderer::Prepare(const Affine& view) {
    if (!_sprite) return false;
    // Read before the texture is asked for, as that may rasterise the sprite and change the
    // answer.
    const bool first = !_sprite->IsRasterised();
    // Slices and tiles are drawn at a fixed pixel size, so the sprite's own bounds give their
    // density.
    Painter::TextureFor(*_sprite, view * ToWorld(), _fit == SpriteFit::Stretched ? LocalBounds() : _sprite->Bounds());
    return first;
}

}  // namespace dollhouse
