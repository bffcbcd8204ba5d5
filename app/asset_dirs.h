#pragma once

#include <string>
#include <vector>

namespace dollhouse {

/// Where the shipped assets are: those written by hand, then those made during the build.
std::vector<std::string> ShippedAssetDirs();

}  // namespace dollhouse
