/*
 * Declares the call that hooks remote values into the program's run.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterRemoteValues(Registry& registry);

}  // namespace dollhouse
