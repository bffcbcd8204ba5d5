/*
 * Declares the function that adds input's types and steps to a Registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterInput(Registry& registry);

}  // namespace dollhouse
