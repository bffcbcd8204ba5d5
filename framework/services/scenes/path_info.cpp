/*
 * Builds the paths and addresses of language files and bundles from a prefix, a postfix and the
 * settings. GetRoot picks the root, and the Path overloads narrow down to the last one, which adds
 * the folders of platform and version. An empty or absent root sends the path to a local folder
 * instead. PathResource takes a shorter way, with neither platform nor version.
 */
#include "framework/services/scenes/path_info.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/class.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/core/strings.h"
#include "engine/scene/application.h"
#include "framework/core/enum_text.h"
#include "framework/core/vyr_settings.h"

namespace dollhouse {
namespace {

bool IsStoredLocally(Language lang) {
    return std::ranges::count(VyrSettings::settings().localized_local_storage, lang) > 0;
}

std::string LanguagePart(Language lang) {
    return lang == Language::None ? "" : ToLower(EnumText(lang));
}

// An empty name adds no slash, so a part that is left out leaves no doubled or leading one.
std::string Folder(std::string_view name) {
    return name.empty() ? "" : std::string(name) + "/";
}

/// The first asset folder that holds the platform's bundles.
std::string ShippedRoot(std::string_view platform) {
    // Tried in their listed order. If none has the platform's directory the first is used, and
    // without any the result is empty.
    const auto& folders = Application::Options().assetDirs;
    for (const std::string& folder : folders) {
        if (std::filesystem::is_directory(Folder(folder).append(platform))) return folder;
    }
    return folders.empty() ? "" : folders.front();
}

}  // namespace

void PathInfo::Describe(Class<PathInfo>& type) {
    type.Field("prefix", &PathInfo::prefix).Field("postfix", &PathInfo::postfix);
}

// An empty prefix counts as unique and gives an empty root, which Path treats like no root at all.
std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && IsStoredLocally(lang)) return std::nullopt;
    return IsUnique() ? prefix : VyrSettings::settings().global_bundle_storage_path;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).value_or("").starts_with("https://");
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    if (prefix.empty()) return std::nullopt;
    // With false, GetRoot always returns a value, so it can be dereferenced.
    const std::string base = *GetRoot(lang, false);
    const bool local = force_local || (allow_local_lang && IsStoredLocally(lang));
    if (!local || std::ranges::count(base, '/') < 2) return base;
    // Keeps the text after the last slash but one: "files/game/texts/" becomes "texts/". With
    // fewer than two slashes the base is returned whole above.
    return base.substr(base.rfind('/', base.rfind('/') - 1) + 1);
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local).value_or("") + LanguagePart(lang) + postfix;
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), VyrSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, std::string_view platform, std::string_view version) const {
    return Path(lang, ShippedRoot(platform), platform, version, true);
}

std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_local_lang) const {
    // The root is joined as it stands, so it must bring its own closing slash. For platform
    // "XBundles", version "7", no language and postfix "ui", root "data/" gives
    // "data/XBundles/7/ui", while no root and local root "assets" give "assets/XBundles/ui",
    // without the version.
    const std::string root = GetRoot(lang, allow_local_lang).value_or("");
    const std::string folder =
        root.empty() ? Folder(local_root) + Folder(platform) : root + Folder(platform) + Folder(version);
    return folder + LanguagePart(lang) + postfix;
}

std::string PathInfo::GetPlatformFolderName(Platform platform) {
    return EnumText(platform) + "Bundles";
}

void PathInfo::ClearOtherCachedVersions(std::string_view bundle, const Hash128& version) {
    BundleCache::ClearOtherCachedVersions(bundle, version);
}

// Uses the same two fields as the equality operator, so equal values hash alike.
std::size_t PathInfo::GetHashCode() const {
    const std::hash<std::string> hash;
    return hash(prefix) * 31 + hash(postfix);
}

}  // namespace dollhouse
