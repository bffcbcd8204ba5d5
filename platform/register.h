#pragma once

namespace dollhouse {

class Registry;

/// Registers everything in this layer and in those below it.
void RegisterPlatform(Registry& registry);

}  // namespace dollhouse
