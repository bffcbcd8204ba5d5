/*
 * Declares the function that connects the Android classes to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterAndroid(Registry& registry);

}  // namespace dollhouse
