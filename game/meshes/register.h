/*
 * Declares the call that adds the mesh types to a Registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterMeshes(Registry& registry);

}  // namespace dollhouse
