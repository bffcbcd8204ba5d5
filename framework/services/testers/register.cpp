/*
 * Adds HiddenInformation to the registry it is given, under the class's own name.
 */
#include "framework/services/testers/register.h"

#include "engine/assets/registry.h"
#include "framework/services/testers/hidden_information.h"

namespace dollhouse {

void RegisterTesters(Registry& registry) {
    registry.Add<HiddenInformation>("HiddenInformation");
}

}  // namespace dollhouse
