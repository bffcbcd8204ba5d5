/*
 * Declares the function that enters the native services in a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterNative(Registry& registry);

}  // namespace dollhouse
