/*
 * Declares the function that enters the flow components, offers and banner rules in a given
 * registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterFlow(Registry& registry);

}  // namespace dollhouse
