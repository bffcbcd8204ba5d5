/*
 * Declares the hook that adds the storage steps to the registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterStorage(Registry& registry);

}  // namespace dollhouse
