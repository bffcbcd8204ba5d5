/*
 * Declares the call that registers the capture components.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterCapture(Registry& registry);

}  // namespace dollhouse
