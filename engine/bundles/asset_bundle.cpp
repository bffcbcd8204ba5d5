/*
 * Opens zip archives as bundles, unpacked whole into memory, and makes assets from their entries
 * by name. The caller gives a name without its extension, and the type asked for decides which
 * extension is added. Nothing made is kept, so each load builds a new object. A manifest is a JSON
 * list of bundle names and hashes, which can be read and written back.
 */
#include "engine/bundles/asset_bundle.h"

#include <fmt/format.h>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/bundles/zip.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"

namespace dollhouse {

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    constexpr std::size_t Digits = 8;
    Hash128 hash;
    // The length is checked before anything is read, so each step of eight digits stays inside the
    // text.
    if (text.size() != hash.words.size() * Digits) return {};
    const char* next = text.data();
    for (std::uint32_t& word : hash.words) {
        // Reading stops at the first character that is no hex digit: "0000002a" gives 42, but
        // "12g45678" stops after two characters and is refused.
        if (std::from_chars(next, next + Digits, word, 16).ptr != next + Digits) return {};
        next += Digits;
    }
    return hash;
}

std::string Hash128::ToString() const {
    // Padding each word to eight digits lets Parse read the text back: 42 becomes "0000002a".
    return fmt::format("{:08x}", fmt::join(words, ""));
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so ends as null.
    const auto list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) return nullptr;
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (const auto& entry : list) {
        const auto name = entry.find("name");
        const auto text = entry.find("hash");
        // An entry that is not an object finds neither key. One bad entry refuses the whole
        // manifest, so a partial list is not returned.
        if (name == entry.end() || text == entry.end() || !name->is_string() || !text->is_string()) return nullptr;
        const auto hash = Hash128::Parse(text->get<std::string>());
        if (!hash) return nullptr;
        manifest->bundles.emplace_back(*name, *hash);
    }
    return manifest;
}

std::string AssetBundleManifest::ToJson() const {
    auto list = nlohmann::json::array();
    for (const auto& [name, hash] : bundles) list.push_back({{"name", name}, {"hash", hash.ToString()}});
    // Throws if a name is not valid UTF-8.
    return list.dump(2);
}

// The first of two equal names wins, and an unlisted name gets a default Hash128 and no error.
Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    for (const auto& [listed, hash] : bundles) {
        if (listed == name) return hash;
    }
    return {};
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::string_view bytes) {
    // Both limits are passed on to the unpacking, and a refusal there gives null.
    auto entries = Zip::Unpack(bytes, MaxEntryBytes, MaxTotalBytes);
    if (!entries) return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_name = std::move(name);
    bundle->_entries = std::move(*entries);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    const auto bytes = Files::Read(path);
    return bytes ? Open(NameIn(path), *bytes) : nullptr;
}

std::string AssetBundle::Pack(const Entries& entries) {
    return Zip::Pack(entries);
}

std::string AssetBundle::NameIn(std::string_view location) {
    // "a/b/toys" gives "toys". Without a slash the search answers npos, and adding 1 wraps round
    // to 0, so the whole text is the name.
    return std::string(location.substr(location.find_last_of('/') + 1));
}

// The pointer leads into the bundle's own entries, so it must not be used after the bundle is
// gone.
const std::string* AssetBundle::Find(const std::string& entry) const {
    const auto found = _entries.find(entry);
    return found == _entries.end() ? nullptr : &found->second;
}

template <>
std::shared_ptr<AudioClip> AssetBundle::LoadAsset(const std::string& name) const {
    std::shared_ptr<AudioClip> clip;
    // The bytes are copied into the clip's maker, so the clip does not need the bundle afterwards.
    if (const auto* bytes = Find(name + ".ogg")) Guarded([&] { clip = AudioClip::FromBytes(name, *bytes); });
    return clip;
}

template <>
std::shared_ptr<Sprite> AssetBundle::LoadAsset(const std::string& name) const {
    std::shared_ptr<Sprite> sprite;
    Guarded([&] {
        // When both exist the SVG is taken, and the PNG is not tried even if the SVG yields
        // nothing.
        if (const auto* svg = Find(name + ".svg")) {
            sprite = Sprite::FromSvg(name, *svg);
        } else if (const auto* png = Find(name + ".png")) {
            sprite = Sprite::FromPng(name, *png);
        }
    });
    return sprite;
}

template <>
std::shared_ptr<AssetBundleManifest> AssetBundle::LoadAsset(const std::string& name) const {
    const auto* json = Find(name + ".json");
    // A missing entry and a malformed manifest both give null.
    return json ? AssetBundleManifest::Parse(*json) : nullptr;
}

std::vector<std::shared_ptr<AudioClip>> AssetBundle::LoadAllClips() const {
    constexpr std::string_view Extension = ".ogg";
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const auto& [entry, bytes] : _entries) {
        if (!entry.ends_with(Extension)) continue;
        // The extension is cut off because LoadAsset adds it again: "sounds/tap.ogg" is asked for
        // as "sounds/tap". Clips that come back null are left out.
        if (auto clip = LoadAsset<AudioClip>(entry.substr(0, entry.size() - Extension.size()))) clips.push_back(clip);
    }
    return clips;
}

}  // namespace dollhouse
