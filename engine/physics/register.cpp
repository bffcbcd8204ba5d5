/*
 * Makes the collider and body components known to the registry by name, and runs the world's step
 * in the physics phase.
 */
#include "engine/physics/register.h"

#include "engine/assets/registry.h"
#include "engine/physics/physics_world.h"

namespace dollhouse {

void RegisterPhysics(Registry& registry) {
    registry.Add<Collider2D>("Collider2D")
        .Add<BoxCollider2D>("BoxCollider2D")
        .Add<CircleCollider2D>("CircleCollider2D")
        .Add<KinematicBody2D>("KinematicBody2D")
        .AddStep(Phase::Physics, [] { PhysicsWorld::Current().Step(); });
}

}  // namespace dollhouse
