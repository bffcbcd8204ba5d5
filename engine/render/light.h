#pragma once

#include <memory>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace dollhouse {

class Painter;

/// A pool of light around the object. Lights add to the ambient light in a map that multiplies the world, so they
/// show only where that is less than white.
class Light2D : public Component {
public:
    static void Describe(Class<Light2D>& type);

    /// The width of the pool, in the object's own units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A custom shape, placed by its pivot; null means the soft round one.
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

private:
    friend class Camera;

    /// Adds every enabled light to the painter's target.
    static void DrawAll(Painter& painter, const Affine& view);

    void OnEnable() override;
    void OnDisable() override;

    float _size = 5;
    float _alpha = 1;
    Color _color;
    std::shared_ptr<Sprite> _sprite;
};

/// The light that falls everywhere. Several multiply each other; with none the world is fully lit.
class AmbientLight : public Component {
public:
    static void Describe(Class<AmbientLight>& type);
    static Color Total();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color;
};

}  // namespace dollhouse
