/*
 * Declares the touch registration; a forward declaration of Registry is enough here.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterTouch(Registry& registry);

}  // namespace dollhouse
