/*
 * Declares the ads registration; Registry is forward declared to spare includers its header.
 */
#pragma once

namespace dollhouse {

class Registry;

void RegisterAds(Registry& registry);

}  // namespace dollhouse
