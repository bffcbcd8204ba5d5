/*
 * Declares the call that adds the camera components to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterCameras(Registry& registry);

}  // namespace dollhouse
