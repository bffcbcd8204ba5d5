/*
 * Declares the bundle registration; a forward declaration of Registry is enough here.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterBundles(Registry& registry);

}  // namespace dollhouse
