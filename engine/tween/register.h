/*
 * Declares the hook that adds the tween step to the registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterTweens(Registry& registry);

}  // namespace dollhouse
