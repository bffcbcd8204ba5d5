/*
 * Finds files under the asset folders, reads and lists them, and shares the assets made from them.
 * ReadFile and ReadData both build on FindFile, so they search the folders in the same order.
 * Loaded assets sit in a cache by kind and then name, until FreeUnused drops those held by nobody
 * else.
 */
#include "engine/assets/resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;

using Assets = std::map<std::string, std::shared_ptr<void>, std::less<>>;
constinit RunLocal<std::map<std::type_index, Assets>> cache;

// Judges the written path alone: "a/../b" is refused although it would end up inside, and "a..b"
// is allowed.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::string> Resources::FindFile(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    // The first folder with a regular file of this path wins, so earlier folders override later
    // ones.
    for (const std::string& folder : Application::Options().assetDirs) {
        const fs::path file = fs::path(folder) / path;
        std::error_code error;
        if (fs::is_regular_file(file, error)) return file.string();
        // Something in the way of an asset is no asset, and says so.
        if (fs::exists(fs::symlink_status(file, error)))
            Log::Error("Cannot read " + file.string() + ": it is not a regular file");
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    const auto file = FindFile(path);
    if (!file) return std::nullopt;
    return Files::Read(*file);
}

std::optional<DataNode> Resources::ReadData(std::string_view path) {
    const auto text = ReadFile(path);
    return text ? std::optional(DataNode::Parse(*text, std::string(path))) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // Sorts the names, and merges a name found in several asset folders into one.
    std::set<std::string> names;
    if (!StaysInside(folder)) return {};
    for (const std::string& assets : Application::Options().assetDirs) {
        const fs::path top = fs::path(assets) / folder;
        std::error_code error;
        // With the error code, a folder that does not exist gives an empty loop instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, error)) {
            if (entry.path().extension() != extension) continue;
            // Below "templates", the file "rooms/hall.json" becomes "rooms/hall".
            names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

std::shared_ptr<void> Resources::LoadCached(const std::type_info& kind, std::string_view name, Loader loader) {
    Assets& assets = (*cache)[kind];
    if (const auto found = assets.find(name); found != assets.end()) return found->second;
    auto asset = loader(std::string(name));
    // A null is not kept, so a missing asset is looked for again next time. The map reference
    // stays valid even if the loader loads other assets.
    if (asset) assets.emplace(name, asset);
    return asset;
}

void Resources::FreeUnused() {
    for (auto& [kind, assets] : *cache) {
        // A count of one is the cache's own reference. An asset held by another that is freed in
        // this pass may have to wait for the next call.
        std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

std::shared_ptr<TextAsset> TextAsset::LoadAsset(const std::string& name) {
    for (const char* extension : {".json", ".xml", ".csv", ".txt"}) {
        if (auto text = Resources::ReadFile("text/" + name + extension)) {
            return std::make_shared<TextAsset>(TextAsset{name, std::move(*text)});
        }
    }
    return nullptr;
}

}  // namespace dollhouse
