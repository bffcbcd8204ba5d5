/*
 * Declares the one function that enters the item components in a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterProps(Registry& registry);

}  // namespace dollhouse
