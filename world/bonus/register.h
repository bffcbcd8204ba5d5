/*
 * Declares the function that adds the bonus components to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterBonus(Registry& registry);

}  // namespace dollhouse
