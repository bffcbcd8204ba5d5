#include "world/register.h"

#include "framework/register.h"

namespace dollhouse {

void RegisterWorld(Registry& registry) {
    RegisterFramework(registry);
}

}  // namespace dollhouse
