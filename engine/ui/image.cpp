/*
 * Draws a sprite, a texture or a plain colour into an object's rectangle, and tells a layout the
 * size a sprite would like. An image's Draw first settles the area, then the part of it that the
 * fill amount leaves, and picks one brush call to suit: a sector, a plain fill, nine slices or a
 * stretched texture.
 */
#include "engine/ui/image.h"

#include "engine/assets/class.h"
#include "engine/ui/brush.h"

namespace dollhouse {
namespace {

bool HasBorder(const Sprite& sprite) {
    const Sprite::Border& border = sprite.GetBorder();
    return border.left + border.top + border.right + border.bottom > 0;
}

Rect FitInside(const Rect& area, Vec2 size) {
    // A 50 by 50 sprite in a 200 by 100 area is scaled by min(4, 2) = 2 to 100 by 100.
    return Rect::FromCenter(area.Center(), size * std::min(area.width / size.x, area.height / size.y));
}

}  // namespace

EnumNames<FillMethod> NamesOf(FillMethod) {
    return {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial", FillMethod::Radial}};
}

void Image::Describe(Class<Image>& type) {
    type.Field("sprite", &Image::_sprite)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("borderScale", &Image::_borderScale)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillReversed", &Image::_fillReversed)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillMethod(FillMethod method, bool reversed) {
    _fillMethod = method;
    _fillReversed = reversed;
}

float Image::PreferredWidth() const {
    if (!_sprite) return 0;
    const Sprite::Border& border = _sprite->GetBorder();
    return HasBorder(*_sprite) ? (border.left + border.right) * _borderScale : _sprite->PixelSize().x;
}

float Image::PreferredHeight() const {
    if (!_sprite) return 0;
    const Sprite::Border& border = _sprite->GetBorder();
    return HasBorder(*_sprite) ? (border.top + border.bottom) * _borderScale : _sprite->PixelSize().y;
}

void Image::Draw(Brush& brush) const {
    Rect area = GetRect()->LocalRect();
    const Color color = ShownColor();
    if (area.width <= 0 || area.height <= 0 || _fillAmount <= 0 || color.a <= 0 || !brush.Shows(area)) return;
    if (_sprite && _preserveAspect) area = FitInside(area, _sprite->PixelSize());

    // A full radial image has no sector to cut and takes the ordinary path below.
    if (_fillMethod == FillMethod::Radial && _fillAmount < 1) {
        Texture* texture = _sprite ? &brush.TextureFor(*_sprite, area) : nullptr;
        return brush.DrawSector(texture, area, _fillReversed ? -_fillAmount : _fillAmount, color);
    }

    const int axis = _fillMethod == FillMethod::Vertical ? 1 : 0;
    Vec2 from(0, 0), to(1, 1);
    // An amount of 0.25 leaves 0 to 0.25 of the axis, or 0.75 to 1 when reversed.
    if (_fillReversed) {
        from[axis] = 1 - Clamp01(_fillAmount);
    } else {
        to[axis] = Clamp01(_fillAmount);
    }
    const Rect filled = Rect::FromMinMax(area.Min() + from * area.Size(), area.Min() + to * area.Size());
    if (!_sprite) return brush.Fill(filled, color);
    if (HasBorder(*_sprite) && !_preserveAspect) return brush.DrawSliced(*_sprite, filled, _borderScale, color);
    // The same fractions cut the texture, so a partial fill crops the picture instead of squeezing
    // it. The texture is asked for by the whole area, so the fill amount has no say in its choice.
    brush.Draw(&brush.TextureFor(*_sprite, area), filled, Rect::FromMinMax(from, to), color);
}

void RawImage::Draw(Brush& brush) const {
    brush.Draw(_texture.get(), GetRect()->LocalRect(), {0, 0, 1, 1}, ShownColor());
}

}  // namespace dollhouse
