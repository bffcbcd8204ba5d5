#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace dollhouse {

/// How a sprite fills a size other than its own.
enum class SpriteFit { Stretched, Sliced, Tiled };
inline EnumNames<SpriteFit> NamesOf(SpriteFit) {
    return {{"Stretched", SpriteFit::Stretched}, {"Sliced", SpriteFit::Sliced}, {"Tiled", SpriteFit::Tiled}};
}

/// Draws a sprite with its pivot on the object. With a size and no sprite it draws a plain rectangle.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Class<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// The sprite's own size unless another is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    /// In the object's own units, before flipping.
    Rect LocalBounds() const;
    Rect WorldBounds() const override;

private:
    void Draw(Painter& painter, const Affine& view) override;
    bool Prepare(const Affine& view) override;
    Affine ToWorld() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    std::optional<Vec2> _size;
    SpriteFit _fit = SpriteFit::Stretched;
};

}  // namespace dollhouse
