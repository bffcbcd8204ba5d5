/*
 * Moves particles through world space and draws them as quads that change size and fade with age.
 * Play turns the burst into a count of owed particles; LateUpdate adds the stream to that count,
 * emits the whole ones, moves and removes particles, and works out the bounds. Draw changes none
 * of this and shows what the last LateUpdate left. Disabling ends the emission and drops the
 * living particles at once.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/render/quality.h"
#include "engine/scene/transform.h"

namespace dollhouse {
namespace {

constexpr std::size_t MostParticles = 500;
/// The last share of its life, over which a particle fades.
constexpr float FadingShare = 0.4f;

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void ParticleSystem::Describe(Class<ParticleSystem>& type) {
    type.Field("sprite", &ParticleSystem::_sprite)
        .Field("colors", &ParticleSystem::_colors)
        .Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("burst", &ParticleSystem::_burst)
        .Field("rate", &ParticleSystem::_rate)
        .Field("duration", &ParticleSystem::_duration)
        .Field("area", &ParticleSystem::_area)
        .Field("direction", &ParticleSystem::_direction)
        .Field("spread", &ParticleSystem::_spread)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("growth", &ParticleSystem::_growth)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("spin", &ParticleSystem::_spin)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("SetColor", &ParticleSystem::SetColor);
}

void ParticleSystem::OnEnable() {
    // The base class puts this object on the list of enabled renderers, so the override has to
    // call it.
    Renderer::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (_emitting) return;
    _emitting = true;
    _elapsed = 0;
    // Rounding up keeps small bursts alive at low quality: a burst of 1 at a share of 0.35 still
    // owes one particle. They are born in the next LateUpdate, not here.
    _owed = std::ceil(static_cast<float>(_burst) * Quality::ParticleShare());
}

void ParticleSystem::Emit() {
    const Affine& toWorld = GetTransform()->LocalToWorld();
    // The spread is the full angle, half to each side: a direction of 90 with a spread of 60 gives
    // headings from 60 to 120 degrees.
    const float heading = ToRadians(_direction + Random::Range(-_spread, _spread) / 2);
    _particles.push_back({
        .position = toWorld.Point({Random::Range(-_area.x, _area.x) / 2, Random::Range(-_area.y, _area.y) / 2}),
        .velocity = toWorld.Vector({std::cos(heading), std::sin(heading)}) * Within(_speed),
        .color = _colors.empty() ? Color::White() : _colors[Random::Range(0, static_cast<int>(_colors.size()))],
        .size = Within(_size) * Length(toWorld.xAxis),
        .angle = _spin == Vec2(0, 0) ? 0 : Random::Range(0.0f, 360.0f),
        .spin = Within(_spin),
        .age = 0,
        .lifetime = Within(_lifetime),
    });
}

void ParticleSystem::LateUpdate() {
    if (!_emitting && _particles.empty()) return;
    const float delta = Time::Delta();
    if (_emitting) {
        _elapsed += delta;
        // The fraction left over waits for the next frame. At 30 a second, full share and a delta
        // of 0.05, 1.5 are owed: one is born and 0.5 carries on.
        for (_owed += _rate * Quality::ParticleShare() * delta; _owed >= 1; --_owed) {
            // At the limit the debt is still paid off, so the births are dropped and do not pile
            // up for later.
            if (_particles.size() < MostParticles) Emit();
        }
        // Without a rate there is only the burst, so emission ends in the frame that pays it out.
        if (_rate <= 0 || (_duration > 0 && _elapsed >= _duration)) Stop();
    }

    const Vec2 origin(GetTransform()->Position());
    float reach = 0;
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity.y -= _gravity * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        // Size runs from its first value to that value times the growth, so the larger end is
        // taken and the bounds cover the whole life.
        reach = std::max(reach, Distance(origin, particle.position) + particle.size * std::max(_growth, 1.0f));
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    _bounds = Rect::FromCenter(origin, Vec2(2 * reach));
}

void ParticleSystem::Draw(Painter& painter, const Affine& view) {
    if (_particles.empty()) return;
    Sprite& sprite = _sprite ? *_sprite : Sprite::Glow();
    // The shape is one unit wide with its height in proportion, which makes a particle's size its
    // width: a 2 by 1 sprite gives 1 by 0.5.
    const Vec2 shape = sprite.Size() / sprite.Size().x;
    // One texture, chosen for the upper end of the size range, serves all the particles and lets
    // their quads share a batch.
    Texture& texture = Painter::TextureFor(sprite, view, Rect::FromCenter({0, 0}, shape * _size.y));
    for (const Particle& particle : _particles) {
        // LateUpdate has removed particles whose age reached their lifetime, so one with a
        // lifetime of zero does not get as far as this division.
        const float spent = particle.age / particle.lifetime;
        Color color = particle.color * _material.color;
        // Full strength lasts until 0.6 of the life is spent; at 0.8 the factor is 0.2 / 0.4 =
        // 0.5.
        color.a *= Clamp01((1 - spent) / FadingShare);
        const Affine place =
            Affine::From(particle.position, particle.angle, Vec2(particle.size * Lerp(1.0f, _growth, spent)));
        painter.Quad(&texture, view * place, Rect::FromCenter({0, 0}, shape), color);
    }
}

}  // namespace dollhouse
