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

}  // namespace

bool BundleCache::IsVersionCached(std::string_view location, const Hash128& hash) {
    return Files::Exists(FileOf(location, hash));
}

std::shared_ptr<AssetBundle> BundleCache::Open(std::string_view location, const Hash128& hash) {
    const std::string file = FileOf(location, hash);
    const auto bytes = Files::Read(file);
    auto bundle = bytes ? AssetBundle::Open(AssetBundle::NameIn(location), *bytes) : nullptr;
    if (!bundle) Files::Remove(file);
    return bundle;
}

void BundleCache::Store(std::string_view location, const Hash128& hash, std::string_view bytes) {
    Files::Replace(FileOf(location, hash), bytes);
}

void BundleCache::ClearAllCachedVersions(std::string_view location) {
    std::error_code ignored;
    std::filesystem::remove_all(FolderOf(location), ignored);
}

void BundleCache::ClearOtherCachedVersions(std::string_view location, const Hash128& kept) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // A folder that is a link may lead out of the data folder, where nothing is ours to remove.
    const fs::path folder = FolderOf(location);
    for (const fs::path& step : {folder.parent_path(), folder}) {
        if (!fs::is_directory(fs::symlink_status(step, ignored))) return;
    }
    for (const auto& file : fs::directory_iterator(folder, ignored)) {
        if (file.path().filename() != kept.ToString()) Files::Remove(file.path());
    }
}

}  // namespace dollhouse
