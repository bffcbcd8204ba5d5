/*
 * Declares one function that takes a Registry by reference, for which the forward declaration is
 * enough.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterDayNight(Registry& registry);

}  // namespace dollhouse
