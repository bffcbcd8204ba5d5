/*
 * Declares the function that registers the physics components and their step.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace dollhouse
