/*
 * Declares the call that adds the widget components to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterWidgets(Registry& registry);

}  // namespace dollhouse
