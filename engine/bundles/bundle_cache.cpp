/*
 * Maps a bundle's location and version to one file, named after the version's hash, in a folder
 * per bundle name under the data folder. Only the last segment of a location counts, so an address
 * and a bare name that end alike share a folder. Nothing is held in memory between calls: each one
 * works out the path again and goes to the disk.
 */
#include "engine/bundles/bundle_cache.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace dollhouse {
namespace {

std::string FolderOf(std::string_view location) {
    return Files::DataFolder() + "/bundles/" + Files::SafeName(AssetBundle::NameIn(location));
}

std::string FileOf(std::string_view location, const Hash128& hash) {
    return FolderOf(location) + "/" + hash.ToString();
}

/// Whether the bundle's folder, and the bundles folder above it, are folders of the data folder's own. Either may be
/// a link that leads out of it, where nothing is ours to remove.
bool IsOwnFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const std::filesystem::path& step : {folder.parent_path(), folder}) {
        // symlink_status does not follow a link, so a link to a folder fails this test. A missing
        // folder fails it too, which leaves both clearing functions with nothing to do.
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(step, ignored))) return false;
    }
    return true;
}

}  // namespace

bool BundleCache::IsVersionCached(std::string_view location, const Hash128& hash) {
    return Files::Exists(FileOf(location, hash));
}

std::shared_ptr<AssetBundle> BundleCache::Open(std::string_view location, const Hash128& hash) {
    const std::string file = FileOf(location, hash);
    const auto bytes = Files::Read(file);
    auto bundle = bytes ? AssetBundle::Open(AssetBundle::NameIn(location), *bytes) : nullptr;
    // Dropping a damaged file makes IsVersionCached stop reporting it and clears the way for a new
    // copy.
    if (!bundle) Files::Remove(file);
    return bundle;
}

void BundleCache::Store(std::string_view location, const Hash128& hash, std::string_view bytes) {
    Files::Replace(FileOf(location, hash), bytes);
}

void BundleCache::ClearAllCachedVersions(std::string_view location) {
    const std::string folder = FolderOf(location);
    std::error_code ignored;
    if (IsOwnFolder(folder)) std::filesystem::remove_all(folder, ignored);
}

void BundleCache::ClearOtherCachedVersions(std::string_view location, const Hash128& kept) {
    const std::string folder = FolderOf(location);
    if (!IsOwnFolder(folder)) return;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        if (file.path().filename() != kept.ToString()) Files::Remove(file.path());
    }
}

}  // namespace dollhouse
