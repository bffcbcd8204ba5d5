/*
 * Declares the entry point that registers the core with a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterFrameworkCore(Registry& registry);

}  // namespace dollhouse
