/*
 * Declares the gates' registration function, with Registry only forward declared.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterGates(Registry& registry);

}  // namespace dollhouse
