#pragma once

namespace dollhouse {

class Registry;

/// Registers everything in this layer and in those below it.
void RegisterGame(Registry& registry);

}  // namespace dollhouse
