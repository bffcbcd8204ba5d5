/*
 * Packs the shipped sounds into bundle files held in memory, then describes them in a manifest.
 * Sounds gathers one folder's clips, and BuildBundles calls it for each available language and
 * once for the shared folder.
 */
#include "framework/services/bundles/bundle_builder.h"

#include "engine/assets/resources.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/core/md5.h"
#include "engine/core/strings.h"
#include "framework/core/enum_text.h"
#include "framework/core/vyr_settings.h"
#include "framework/services/localization/localization_storage.h"

namespace dollhouse {
namespace {

AssetBundle::Entries Sounds(const std::string& folder) {
    AssetBundle::Entries entries;
    for (const std::string& path : LocalizationResources::ClipsIn(folder)) {
        // Throws when a listed clip cannot be read, so a bundle is never packed with a sound
        // silently left out.
        entries[AssetBundle::NameIn(path) + ".ogg"] = Resources::ReadFile("sounds/" + path + ".ogg").value();
    }
    return entries;
}

}  // namespace

std::map<std::string, std::string> BuildBundles(Platform platform) {
    std::map<std::string, std::string> files;
    for (const Language language : VyrSettings::settings().available_languages) {
        const std::string name = EnumText(language);
        AssetBundle::Entries entries = Sounds(std::string(LocalizationResources::multilanguage_path) + name + "/");
        // The menu's language button shows it, so a language that the game does not ship brings its own.
        if (auto flag = Resources::ReadFile("art/flags/" + name + ".svg")) entries["flag.svg"] = std::move(*flag);
        // Only the file name is lower-cased, as in "English" to "english.locale"; the folder and
        // the flag are looked up with the name as written.
        files[ToLower(name) + ".locale"] = AssetBundle::Pack(entries);
    }
    files["nonlanguage.locale"] = AssetBundle::Pack(Sounds(std::string(LocalizationResources::nonlanguage_path)));

    AssetBundleManifest manifest;
    // Runs after the last bundle is packed and before the manifest's own entry is added, so the
    // manifest does not list itself.
    for (const auto& [name, bytes] : files) manifest.bundles.emplace_back(name, Hash128::Parse(Md5Hex(bytes)).value());
    files[PathInfo::GetPlatformFolderName(platform)] =
        AssetBundle::Pack({{"AssetBundleManifest.json", manifest.ToJson()}});
    return files;
}

}  // namespace dollhouse
