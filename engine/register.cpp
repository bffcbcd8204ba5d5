#include "engine/register.h"

#include "engine/input/register.h"
#include "engine/scene/register.h"
#include "engine/storage/register.h"

namespace dollhouse {

void RegisterEngine(Registry& registry) {
    RegisterScene(registry);
    RegisterInput(registry);
    RegisterStorage(registry);
}

}  // namespace dollhouse
