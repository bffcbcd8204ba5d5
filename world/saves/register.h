/*
 * Declares the call that adds the save components to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterSaves(Registry& registry);

}  // namespace dollhouse
