#pragma once

namespace dollhouse {

class Registry;

void RegisterContainers(Registry& registry);

}  // namespace dollhouse
