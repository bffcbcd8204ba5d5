#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace dollhouse {

/// Something that a spray can paint.
struct IColoringObject {
    virtual ~IColoringObject() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

class QvColoredSprite : public Component, public IColoringObject {
public:
    static void Describe(Class<QvColoredSprite>& type);

    Color GetColor() const override { return _sprite ? _sprite->GetColor() : Color::White(); }
    void SetColor(Color color) override;

private:
    void Awake() override;

    /// The object's own unless another is set.
    Ref<SpriteRenderer> _sprite;
};

/// A spray can: hisses while it is over something paintable, and after a while paints the one it reached last.
class QvColoredSprayComponent : public Component {
public:
    static void Describe(Class<QvColoredSprayComponent>& type);

    /// These two are wired to the events of a QvRemoteColliderTrigger.
    void AddObject(Ref<SceneObject> sender, Ref<Collider2D> collider);
    void RemoveObject(Ref<SceneObject> sender, Ref<Collider2D> collider);
    void Clear() { _triggeredObjects.clear(); }

    /// As the spraying starts and stops.
    Event<> OnTriggerEnterEvent;
    Event<> OnTriggerExitEvent;

private:
    void Update() override;
    void Paint(Ref<IColoringObject> target);

    Color _color;
    std::vector<Ref<IColoringObject>> _triggeredObjects;
    float _sprayTimeToChangeColor = 0;
    Ref<ParticleSystem> _sprayParticles;
    Ref<IColoringObject> _currentTarget;
    float _currentSprayTime = 0;
};

}  // namespace dollhouse
