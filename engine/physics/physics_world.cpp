/*
 * Tracks where colliders are and tells their objects when two begin or cease to touch. A change
 * only queues its collider. The next query or step brings the trees and the lists of near
 * colliders up to date, and the step then compares exact shapes for the queued ones and sends the
 * notices. Near and touching lists are edited on both sides of a pair together. Notices run
 * listeners in the middle of a step, so conditions are tested again after them.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_dynamic_tree.h>

#include <tuple>

#include "engine/physics/physics.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

/// How far a collider that has once moved may go on before the tree is rearranged for it again.
constexpr float Leeway = 0.25f;

constinit RunLocal<PhysicsWorld> world;

b2AABB ToBox(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

// One side's list is enough, since Enter and Exit change both before telling anyone.
bool AreTouching(const Collider2D& a, const Collider2D& b) {
    return std::ranges::find(a.Touching(), b.Id(), &Ref<Collider2D>::Id) != a.Touching().end();
}

/// Tells the collider's object and its body's. A receiver may destroy either collider, which ends the telling.
void Tell(Ref<Collider2D> collider, void (Component::*notice)(Ref<Collider2D>), Ref<Collider2D> other) {
    if (!collider) return;
    const Ref<SceneObject> object = collider->GetObject();
    const Ref<KinematicBody2D> body = collider->Body();
    const auto tell = [&](Component& component) {
        if (other) (component.*notice)(other);
    };
    if (object) object->Notify(std::ref(tell));
    // A body on the collider's own object was reached by the first call; a second would repeat the
    // notice.
    if (body && body->GetObject() != object) body->GetObject()->Notify(std::ref(tell));
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return *world;
}

PhysicsWorld::PhysicsWorld()
    : _withBody(std::make_unique<b2DynamicTree>()), _withoutBody(std::make_unique<b2DynamicTree>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::NoteChange(Collider2D& collider) {
    // The flags keep a collider that changes many times in each queue once. There are two because
    // a query empties the placing queue early, while the step must still compare contacts.
    if (!std::exchange(collider._awaitsPlacing, true)) _toPlace.push_back(&collider);
    if (!std::exchange(collider._awaitsStep, true)) _toStep.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    // ShouldTouch refuses a collider without a proxy, so this comes before the exit notices.
    Unplace(collider);
    while (!collider._touching.empty()) Exit(collider, *collider._touching.back());
}

template <class Visit>
void PhysicsWorld::ForEachNear(const b2AABB& area, bool bodiesOnly, Visit visit) const {
    struct Visitor {
        bool QueryCallback(int proxy) {
            visit(*static_cast<Collider2D*>(tree.GetUserData(proxy)));
            return true;
        }
        const b2DynamicTree& tree;
        Visit& visit;
    };
    // The tree of those with a body comes first, so that a search for bodies alone can stop after
    // it.
    for (const b2DynamicTree* tree : {_withBody.get(), _withoutBody.get()}) {
        Visitor visitor{*tree, visit};
        tree->Query(&visitor, area);
        if (bodiesOnly) return;
    }
}

void PhysicsWorld::Collect(const ColliderShape& shape, std::vector<Ref<Collider2D>>& found) {
    PlaceChanged();
    ForEachNear(ToBox(shape.Bounds()), false, [&](Collider2D& collider) {
        if (ShapeOf(collider).Overlaps(shape)) found.push_back(&collider);
    });
}

void PhysicsWorld::Step() {
    PlaceChanged();
    // The queue is swapped out because notices can add to it. Such changes wait for the next step,
    // so listeners that keep moving colliders do not prolong this one.
    _stepping.clear();
    _stepping.swap(_toStep);
    for (const Ref<Collider2D>& changed : _stepping) {
        if (!changed) continue;
        changed->_awaitsStep = false;
        if (changed->_inWorld) UpdateContacts(*changed);
    }
}

void PhysicsWorld::PlaceChanged() {
    for (const Ref<Collider2D>& changed : _toPlace) {
        if (!changed) continue;
        changed->_awaitsPlacing = false;
        if (changed->_inWorld) Place(*changed);
    }
    _toPlace.clear();
}

void PhysicsWorld::Place(Collider2D& collider) {
    collider._placedShape = collider.WorldShape();
    const b2AABB box = ToBox(collider._placedShape.Bounds());
    const bool hasBody = static_cast<bool>(collider.Body());
    // Must come before the flag changes: TreeOf goes by it, and would look for the old proxy in
    // the wrong tree. A box that is not finite also takes the collider out, and queries then miss
    // it.
    if (!box.IsValid() || hasBody != collider._hasBody) Unplace(collider);
    collider._hasBody = hasBody;
    if (!box.IsValid()) return;
    if (collider._proxy == Collider2D::NoProxy) {
        collider._proxy = TreeOf(collider).CreateProxy(box, &collider);
    } else if (!TreeOf(collider).GetFatAABB(collider._proxy).Contains(box)) {
        const b2Vec2 leeway(Leeway, Leeway);
        // A collider that spanned 0 to 1 and now spans 0.5 to 1.5 gets at least 0.25 to 1.75.
        // Until it leaves that box, its near list holds and Pair is not needed.
        TreeOf(collider).MoveProxy(collider._proxy, {box.lowerBound - leeway, box.upperBound + leeway}, b2Vec2(0, 0));
    } else {
        return;
    }
    Pair(collider);
}

void PhysicsWorld::Unplace(Collider2D& collider) {
    if (collider._proxy == Collider2D::NoProxy) return;
    // Has to precede the loss of the proxy: UpdateContacts asks the tree for the box of whatever a
    // near list holds.
    Unpair(collider);
    TreeOf(collider).DestroyProxy(std::exchange(collider._proxy, Collider2D::NoProxy));
}

// Those it was near are marked first, so that one look at each says whether it still is.
void PhysicsWorld::Pair(Collider2D& collider) {
    // Two fresh marks sort the neighbours in one pass. If colliders 1 and 2 were near and the tree
    // now finds 2 and 3, then 1 keeps the old mark and drops this collider from its list, 2 moves
    // to the new mark with its list untouched, and 3, which lacked the old mark, gains an entry.
    const unsigned was = ++_mark;
    for (const Ref<Collider2D>& other : collider._near) {
        if (other) other->_mark = was;
    }
    const unsigned is = ++_mark;
    _wasNear.swap(collider._near);
    collider._near.clear();
    ForEachNear(TreeOf(collider).GetFatAABB(collider._proxy), !collider._hasBody, [&](Collider2D& other) {
        if (&other == &collider) return;
        if (other._mark != was) other._near.push_back(&collider);
        other._mark = is;
        collider._near.push_back(&other);
    });
    for (const Ref<Collider2D>& other : _wasNear) {
        if (other && other->_mark == was) std::erase(other->_near, Ref<Collider2D>(&collider));
    }
    _wasNear.clear();
}

void PhysicsWorld::Unpair(Collider2D& collider) {
    for (const Ref<Collider2D>& other : collider._near) {
        if (other) std::erase(other->_near, Ref<Collider2D>(&collider));
    }
    collider._near.clear();
}

void PhysicsWorld::UpdateContacts(Collider2D& collider) {
    // Those it touched come first, so that leaving one place is told before entering the next.
    _candidates = collider._touching;
    const b2AABB box = ToBox(ShapeOf(collider).Bounds());
    const auto consider = [&](Collider2D& other) {
        if (&other != &collider && !AreTouching(collider, other)) _candidates.push_back(&other);
    };
    if (collider._awaitsPlacing || collider._proxy == Collider2D::NoProxy) {
        // Moved again by a notice of this step: its place in the tree, and so its list, may be behind.
        ForEachNear(box, !collider._hasBody, consider);
    } else {
        for (const Ref<Collider2D>& other : collider._near) {
            if (other && b2TestOverlap(TreeOf(*other).GetFatAABB(other->_proxy), box)) consider(*other);
        }
    }
    // Each pair is judged only when its turn comes: an earlier notice may have changed anything.
    for (const Ref<Collider2D>& other : _candidates) {
        if (!other || !collider._inWorld) continue;
        const bool touch = ShouldTouch(collider, *other);
        // When both colliders of a pair changed, the pair can come up twice in a step. The second
        // time the lists already agree with the shapes, and nothing is sent.
        if (touch == AreTouching(collider, *other)) continue;
        touch ? Enter(collider, *other) : Exit(collider, *other);
    }
}

ColliderShape PhysicsWorld::ShapeOf(const Collider2D& collider) {
    return collider._awaitsPlacing || collider._proxy == Collider2D::NoProxy ? collider.WorldShape()
                                                                             : collider._placedShape;
}

bool PhysicsWorld::ShouldTouch(const Collider2D& a, const Collider2D& b) {
    const auto placed = [](const Collider2D& collider) { return collider._proxy != Collider2D::NoProxy; };
    if (!placed(a) || !placed(b) || !(a._isTrigger || b._isTrigger)) return false;
    const ColliderShape first = ShapeOf(a);
    const ColliderShape second = ShapeOf(b);
    // A collider placed since its last change has had its body looked up already; one without needs no walk up.
    const auto body = [](const Collider2D& collider) {
        return collider._hasBody || collider._awaitsPlacing ? collider.Body() : Ref<KinematicBody2D>();
    };
    // Cheap bounds come first and the exact test last. Two empty references are equal, so the one
    // comparison of bodies turns down pairs that share a body and pairs that have none.
    return first.Bounds().Overlaps(second.Bounds()) && body(a) != body(b) && first.Overlaps(second);
}

void PhysicsWorld::Enter(Collider2D& a, Collider2D& b) {
    a._touching.push_back(&b);
    b._touching.push_back(&a);
    Tell(&a, &Component::OnTriggerEnter, &b);
    // The first notice may already have ended the contact, and an enter told now would follow its
    // own exit.
    if (AreTouching(a, b)) Tell(&b, &Component::OnTriggerEnter, &a);
}

void PhysicsWorld::Exit(Collider2D& a, Collider2D& b) {
    // The lists are cleared even when quitting, because Remove loops until its list is empty.
    std::erase(a._touching, Ref<Collider2D>(&b));
    std::erase(b._touching, Ref<Collider2D>(&a));
    if (Application::IsQuitting()) return;
    Tell(&a, &Component::OnTriggerExit, &b);
    Tell(&b, &Component::OnTriggerExit, &a);
}

std::vector<Ref<Collider2D>> Physics::Overlap(const ColliderShape& shape) {
    std::vector<Ref<Collider2D>> found;
    world->Collect(shape, found);
    // At equal depth the order must not depend on how the tree happens to be balanced.
    std::ranges::sort(found, {}, [](const Ref<Collider2D>& collider) {
        return std::tuple(collider->GetTransform()->Depth(), collider->Bounds().width * collider->Bounds().height,
                          collider.Id().index);
    });
    return found;
}

}  // namespace dollhouse
