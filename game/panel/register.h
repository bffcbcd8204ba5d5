/*
 * Declares the function that enters the panel's components in the registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterPanel(Registry& registry);

}  // namespace dollhouse
