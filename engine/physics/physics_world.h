#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

class b2DynamicTree;
struct b2AABB;

namespace dollhouse {

/// Knows where every enabled collider is and which of them touch. Only colliders that changed cost anything, and a
/// collider that moves within its place in the tree looks only at those it is already near.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    PhysicsWorld();
    ~PhysicsWorld();

    void NoteChange(Collider2D& collider);
    void Remove(Collider2D& collider);

    /// Adds the colliders that overlap the shape, in no particular order.
    void Collect(const ColliderShape& shape, std::vector<Ref<Collider2D>>& found);
    /// Sends the trigger notices for what changed since the last step.
    void Step();

private:
    void PlaceChanged();
    void Place(Collider2D& collider);
    void Unplace(Collider2D& collider);
    void Pair(Collider2D& collider);
    void Unpair(Collider2D& collider);
    void UpdateContacts(Collider2D& collider);
    template <class Visit>
    void ForEachNear(const b2AABB& area, bool bodiesOnly, Visit visit) const;

    /// The collider's shape, without its transform where nothing has changed since it was placed.
    static ColliderShape ShapeOf(const Collider2D& collider);
    static bool ShouldTouch(const Collider2D& a, const Collider2D& b);
    static void Enter(Collider2D& a, Collider2D& b);
    static void Exit(Collider2D& a, Collider2D& b);

    b2DynamicTree& TreeOf(const Collider2D& collider) { return collider._hasBody ? *_withBody : *_withoutBody; }

    /// Apart, because two colliders without a body never report each other, and nearly all are without.
    std::unique_ptr<b2DynamicTree> _withBody;
    std::unique_ptr<b2DynamicTree> _withoutBody;
    std::vector<Ref<Collider2D>> _toPlace;
    std::vector<Ref<Collider2D>> _toStep;
    // Kept between steps only for their memory.
    std::vector<Ref<Collider2D>> _stepping;
    std::vector<Ref<Collider2D>> _candidates;
    std::vector<Ref<Collider2D>> _wasNear;
    unsigned _mark = 0;
};

}  // namespace dollhouse
