#pragma once

#include <memory>
#include <utility>

#include "engine/ui/graphic.h"

namespace dollhouse {

class Sprite;
class Texture;

/// Which part of an image shows while its fill amount is below 1.
enum class FillMethod {
    Horizontal,  ///< from the left
    Vertical,    ///< from the bottom
    Radial,      ///< clockwise from the top
};

EnumNames<FillMethod> NamesOf(FillMethod);

/// A sprite stretched over the rectangle, or without one a plain colour. A sprite with a border is nine-sliced.
class Image : public Graphic, public IPreferredSize {
public:
    static void Describe(Class<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Fits the sprite inside the rectangle instead of stretching it.
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method, bool reversed = false);

    /// The sprite's own size in pixels; of a sliced one, that of its borders.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Draw(Brush& brush) const override;

private:
    std::shared_ptr<Sprite> _sprite;
    bool _preserveAspect = false;
    float _borderScale = 1;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
};

/// A picture of something: it keeps its proportions, and shows nothing while it has no sprite.
class VectorImage final : public Image {
public:
    VectorImage() { SetPreserveAspect(true); }

    void Draw(Brush& brush) const override {
        if (GetSprite()) Image::Draw(brush);
    }
};

/// A texture, such as a photograph, stretched over the rectangle; without one, a plain colour.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Draw(Brush& brush) const override;

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace dollhouse
