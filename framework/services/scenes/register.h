/*
 * Declares the call that adds the scene service to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterScenes(Registry& registry);

}  // namespace dollhouse
