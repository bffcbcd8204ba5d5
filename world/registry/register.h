/*
 * Declares the one function that adds this folder's types to a Registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterRegistries(Registry& registry);

}  // namespace dollhouse
