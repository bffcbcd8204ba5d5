#include "framework/register.h"

#include "framework/core/register.h"
#include "platform/register.h"

namespace dollhouse {

void RegisterFramework(Registry& registry) {
    RegisterPlatform(registry);
    RegisterFrameworkCore(registry);
}

}  // namespace dollhouse
