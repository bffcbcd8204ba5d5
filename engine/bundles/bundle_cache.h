#pragma once

#include <memory>
#include <string_view>

#include "engine/bundles/asset_bundle.h"

namespace dollhouse {

/// The downloaded bundles, kept across runs by name and version. A `location` is an address or just the name.
namespace BundleCache {

bool IsVersionCached(std::string_view location, const Hash128& hash);
/// Null when it is not there. One that does not open is dropped.
std::shared_ptr<AssetBundle> Open(std::string_view location, const Hash128& hash);
void Store(std::string_view location, const Hash128& hash, std::string_view bytes);

void ClearAllCachedVersions(std::string_view location);
void ClearOtherCachedVersions(std::string_view location, const Hash128& kept);

}  // namespace BundleCache

}  // namespace dollhouse
