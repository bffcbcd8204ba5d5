#include "framework/register.h"

#include "platform/register.h"

namespace dollhouse {

void RegisterFramework(Registry& registry) {
    RegisterPlatform(registry);
}

}  // namespace dollhouse
