#pragma once

namespace dollhouse {

class Registry;

/// Registers everything in this layer.
void RegisterEngine(Registry& registry);

}  // namespace dollhouse
