/*
 * Declares the one call that adds the UI to a Registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterUi(Registry& registry);

}  // namespace dollhouse
