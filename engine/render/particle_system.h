#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace dollhouse {

/// Steam, drops, crumbs and sparkles. Particles are born at the object and then move freely in the world.
/// A pair of numbers is a range that each particle draws from.
class ParticleSystem : public Renderer {
public:
    static void Describe(Class<ParticleSystem>& type);

    /// Emits the burst, and then the steady stream for the duration. Does nothing while emitting.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    void SetColor(Color color) { _colors = {color}; }

    Rect WorldBounds() const override { return _bounds; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size, angle, spin, age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(Painter& painter, const Affine& view) override;
    void Emit();

    std::shared_ptr<Sprite> _sprite;  ///< a soft disc when unset
    std::vector<Color> _colors;
    bool _playOnEnable = false;
    int _burst = 0;
    float _rate = 0;      ///< particles a second
    float _duration = 0;  ///< of the stream; 0 runs until stopped
    Vec2 _area{0, 0};     ///< the box they are born in
    float _direction = 90;
    float _spread = 360;
    float _gravity = 0;
    float _growth = 1;  ///< the last size over the first
    Vec2 _lifetime{1, 1};
    Vec2 _speed{1, 1};
    Vec2 _size{0.2f, 0.2f};
    Vec2 _spin{0, 0};

    std::vector<Particle> _particles;
    Rect _bounds;
    bool _emitting = false;
    float _elapsed = 0;
    float _owed = 0;
};

}  // namespace dollhouse
