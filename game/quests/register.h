/*
 * Declares the single call that adds the quest components to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterQuests(Registry& registry);

}  // namespace dollhouse
