#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dollhouse {

class AudioClip;
class Sprite;

/// Tells the versions of a bundle apart. All zero stands for no version.
struct Hash128 {
    static Hash128 FromVersion(std::uint32_t version) { return {{0, 0, 0, version}}; }
    /// Reads 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view text);

    bool IsValid() const { return *this != Hash128(); }
    std::string ToString() const;
    bool operator==(const Hash128&) const = default;

    std::array<std::uint32_t, 4> words{};
};

/// The bundles of one build, with their versions.
struct AssetBundleManifest {
    /// Null unless the text is a JSON list of {"name", "hash"}.
    static std::shared_ptr<AssetBundleManifest> Parse(std::string_view json);

    std::string ToJson() const;
    /// Zero for a bundle that is not listed.
    Hash128 GetAssetBundleHash(std::string_view name) const;

    std::vector<std::pair<std::string, Hash128>> bundles;
};

/// A zip file of assets, held in memory: NAME.ogg is a clip, NAME.svg or NAME.png a sprite, NAME.json a manifest.
/// Nothing of it is ever written to disk under its own name. An asset owns its data, and so outlives its bundle.
class AssetBundle {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    static constexpr std::size_t MaxEntryBytes = 32 << 20;
    static constexpr std::size_t MaxTotalBytes = 256 << 20;

    /// Null when the bytes are not a sound zip file, or unpack to more than the limits.
    static std::shared_ptr<AssetBundle> Open(std::string name, std::string_view bytes);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    /// The bytes that Open reads. The same entries always give the same bytes.
    static std::string Pack(const Entries& entries);
    /// A bundle is named after the last segment of its path or address.
    static std::string NameIn(std::string_view location);

    const std::string& Name() const { return _name; }

    /// For an AudioClip, a Sprite or an AssetBundleManifest. Null when it is missing or, which is logged, damaged.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) const;
    std::vector<std::shared_ptr<AudioClip>> LoadAllClips() const;

    void Unload() { _entries.clear(); }

private:
    const std::string* Find(const std::string& entry) const;

    std::string _name;
    Entries _entries;
};

template <>
std::shared_ptr<AudioClip> AssetBundle::LoadAsset(const std::string& name) const;
template <>
std::shared_ptr<Sprite> AssetBundle::LoadAsset(const std::string& name) const;
template <>
std::shared_ptr<AssetBundleManifest> AssetBundle::LoadAsset(const std::string& name) const;

}  // namespace dollhouse
