/*
 * Declares the one call that adds the recorder's steps to a registry.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterRecorder(Registry& registry);

}  // namespace dollhouse
