#include "game/register.h"

#include "world/register.h"

namespace dollhouse {

void RegisterGame(Registry& registry) {
    RegisterWorld(registry);
}

}  // namespace dollhouse
