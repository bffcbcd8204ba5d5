/*
 * Declares the function that adds the network step to a Registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterNet(Registry& registry);

}  // namespace dollhouse
