/*
 * Declares the call that adds the rendering components and their frame steps to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace dollhouse
