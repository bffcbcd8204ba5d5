/*
 * Enters SceneObject, Component and Transform in the registry under those names, in one chain.
 */
#include "engine/scene/register.h"

#include "engine/assets/registry.h"
#include "engine/scene/transform.h"

namespace dollhouse {

void RegisterScene(Registry& registry) {
    registry.Add<SceneObject>("SceneObject").Add<Component>("Component").Add<Transform>("Transform");
}

}  // namespace dollhouse
