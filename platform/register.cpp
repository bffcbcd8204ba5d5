#include "platform/register.h"

#include "engine/register.h"

namespace dollhouse {

void RegisterPlatform(Registry& registry) {
    RegisterEngine(registry);
}

}  // namespace dollhouse
