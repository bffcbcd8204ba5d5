/*
 * Builds a fresh list on each call, so a caller may add to its own.
 */
#include "app/asset_dirs.h"

namespace dollhouse {

std::vector<std::string> ShippedAssetDirs() {
    return {SOURCE_ASSETS, BUILT_ASSETS};
}

}  // namespace dollhouse
