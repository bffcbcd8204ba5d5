/*
 * Adds UMeshObject and FlatSurface2D to a Registry under those same names as text.
 */
#include "game/meshes/register.h"

#include "engine/assets/registry.h"
#include "game/meshes/flat_surface.h"

namespace dollhouse {

void RegisterMeshes(Registry& registry) {
    registry.Add<UMOBuilder::UMeshObject>("UMeshObject").Add<FlatSurface2D>("FlatSurface2D");
}

}  // namespace dollhouse
