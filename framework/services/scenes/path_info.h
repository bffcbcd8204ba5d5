#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/device/device.h"
#include "framework/core/language.h"

namespace dollhouse {

template <class T>
class Class;
struct Hash128;

/// Where a language's text or a bundle is found: a root, the folders of platform and version, the language, a postfix.
/// With `allow_local_lang`, a language that ships inside the application is looked for there and not under the root.
struct PathInfo {
    static constexpr std::string_view main_project_folder = "main";
    /// The asset version that stands for "no version folder".
    static constexpr std::uint32_t without_version_folder = 0xffffffff;

    static void Describe(Class<PathInfo>& type);

    PathInfo() = default;
    PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
    // A template, so that a string literal is not taken for the flag.
    PathInfo(std::string postfix, std::same_as<bool> auto unique) : postfix(std::move(postfix)) { SetUnique(unique); }

    /// Whether it does without the settings' storage path.
    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    /// Nothing for a language that is to be found inside the application.
    std::optional<std::string> GetRoot(Language lang, bool allow_local_lang) const;
    bool IsHttps(Language lang, bool allow_local_lang) const;
    bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

    /// The root, or for a local resource only its last folder. Nothing when the prefix is empty.
    std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;
    std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;

    /// An address under the root, or, without one, a path under the local root: by default the shipped assets.
    std::string Path(Language lang) const;
    std::string Path(Language lang, std::string_view platform, std::string_view version) const;
    std::string Path(Language lang, std::string_view local_root, std::string_view platform, std::string_view version,
                     bool allow_local_lang) const;
    std::string ToString() const { return Path(Language::None, "", "", "", true); }

    static std::string GetPlatformFolderName(Platform platform = Device::GetPlatform());

    /// Drops from the cache every other version of the bundle that the path or address names.
    static void ClearOtherCachedVersions(std::string_view bundle, const Hash128& version);

    bool operator==(const PathInfo&) const = default;
    std::size_t GetHashCode() const;

    /// "main" for the settings' storage path, empty for no root, or the root itself.
    std::string prefix;
    std::string postfix;
};

}  // namespace dollhouse
