/*
 * Declares the function that adds the animation components to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace dollhouse
