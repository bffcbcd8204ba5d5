/*
 * Declares the call that adds the rating service to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterRateMe(Registry& registry);

}  // namespace dollhouse
