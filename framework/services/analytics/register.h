/*
 * Declares the analytics registration; Registry is forward declared to spare includers its header.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterAnalytics(Registry& registry);

}  // namespace dollhouse
