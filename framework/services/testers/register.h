/*
 * Declares the testers' registration, with Registry only named, not included.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterTesters(Registry& registry);

}  // namespace dollhouse
