/*
 * Declares the function that enters the mediation component in a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterMediation(Registry& registry);

}  // namespace dollhouse
