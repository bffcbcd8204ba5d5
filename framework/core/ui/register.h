/*
 * Declares the call that enters the core UI components in a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterCoreUi(Registry& registry);

}  // namespace dollhouse
