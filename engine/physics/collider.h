#pragma once

#include <array>
#include <vector>

#include "engine/scene/transform.h"

namespace dollhouse {

/// Makes the colliders at and below its object report triggers. Nothing is simulated: a body moves only with its
/// transform.
class KinematicBody2D : public Component {
private:
    void OnEnable() override { TellColliders(); }
    void OnDisable() override { TellColliders(); }
    void TellColliders();
};

/// A collider's place in the world: four corners, or one point with a radius.
struct ColliderShape {
    std::array<Vec2, 4> points{};
    int count = 1;
    float radius = 0;

    static ColliderShape Box(const Rect& rect, const Affine& mapping = {});
    static ColliderShape Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }

    Rect Bounds() const;
    /// Touching counts.
    bool Overlaps(const ColliderShape& other) const;
};

/// An area that touches, queries and other colliders can find. Two colliders report each other (OnTriggerEnter and
/// OnTriggerExit) when at least one is a trigger, at least one has a body, and they do not share that body.
/// Disabling or destroying a collider ends its overlaps at once, while references to it still work.
class Collider2D : public Component {
public:
    static void Describe(Class<Collider2D>& type);

    /// The centre, in the object's own space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    /// True unless set otherwise.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// The nearest enabled body at or above the object.
    Ref<KinematicBody2D> Body() const;
    /// The colliders that have entered and not yet left, in that order. Copy the list before a walk that changes
    /// the scene.
    const std::vector<Ref<Collider2D>>& Touching() const { return _touching; }

    virtual ColliderShape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool OverlapsPoint(Vec2 world) const { return WorldShape().Overlaps(ColliderShape::Circle(world, 0)); }

protected:
    void Changed();

private:
    friend class KinematicBody2D;
    friend class PhysicsWorld;

    static constexpr int NoProxy = -1;

    void Awake() override { WatchTransform(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { Changed(); }

    Vec2 _offset{0, 0};
    bool _isTrigger = true;

    std::vector<Ref<Collider2D>> _touching;
    /// Those it could report, whose place in the world overlaps its own.
    std::vector<Ref<Collider2D>> _near;
    unsigned _mark = 0;
    /// Its shape when it was last placed, which holds until it awaits placing again.
    ColliderShape _placedShape;
    int _proxy = NoProxy;
    bool _inWorld = false;
    bool _hasBody = false;
    bool _awaitsPlacing = false;
    bool _awaitsStep = false;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Class<BoxCollider2D>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    ColliderShape WorldShape() const override;

private:
    Vec2 _size{1, 1};
};

/// Stays round under an uneven scale, taking the larger.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Class<CircleCollider2D>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderShape WorldShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace dollhouse
