/*
 * Declares one function, which takes the Registry by reference, so a forward declaration is enough
 * here.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterRooms(Registry& registry);

}  // namespace dollhouse
