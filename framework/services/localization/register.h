/*
 * Declares the function that enters the localization components in a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterLocalization(Registry& registry);

}  // namespace dollhouse
