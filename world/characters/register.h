/*
 * Declares the one call that enters the character types into a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterCharacters(Registry& registry);

}  // namespace dollhouse
