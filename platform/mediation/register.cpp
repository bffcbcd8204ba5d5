
/*
 * Makes Creative known to the registry by name, as templates are data.
 */
#include "platform/mediation/register.h"
#include "engine/assets/registry.h"
#include "platform/mediation/creative.h"

namespace dollhouse {

void RegisterMediation(Registry& registry) {
    registry.Add<Creative>("Creative");
}

}  // namespace dollhouse
