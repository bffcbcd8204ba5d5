/*
 * Declares the scene types' registration; Registry is only forward declared.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterScene(Registry& registry);

}  // namespace dollhouse
