#include "engine/register.h"

#include "engine/scene/register.h"

namespace dollhouse {

void RegisterEngine(Registry& registry) {
    RegisterScene(registry);
}

}  // namespace dollhouse
