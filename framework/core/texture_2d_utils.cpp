/*
 * Loads pictures from disk and keeps icons in files whose path is derived from an alias. Loading
 * and storing an icon use the same path function, so what CacheLikeIconFor writes is what
 * TryLoadIconFor finds.
 */
#include "framework/core/texture_2d_utils.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "framework/core/catched_exception.h"
#include "framework/core/const_settings.h"

namespace dollhouse {

std::optional<Bitmap> Texture2DUtils::TryLoad(const std::string& path) {
    std::optional<Bitmap> texture;
    if (!Files::Exists(path)) return texture;
    Catching("Read texture", [&] {
        // A failed read throws, to be reported by Catching; data that doesn't decode just leaves
        // the result empty.
        const auto data = Files::Read(path);
        if (!data) throw std::runtime_error("cannot read " + path);
        texture = Create(*data);
    });
    return texture;
}

std::shared_ptr<Sprite> Texture2DUtils::TryLoadSprite(const std::string& path) {
    // TryLoad gives the same empty result for a missing file and a bad one. This test keeps a
    // missing file quiet, while one that fails to load is logged and deleted, so pass only files
    // that can be made again.
    if (!Files::Exists(path)) return nullptr;
    if (auto texture = TryLoad(path)) return Sprite::FromBitmap(std::move(*texture));
    Log::Error("Can't read content at " + path);
    Catching("Delete corrupted cache", [&] { std::filesystem::remove(path); });
    return nullptr;
}

std::shared_ptr<Sprite> Texture2DUtils::TryLoadIconFor(std::string_view alias) {
    return TryLoadSprite(ConstSettings::GetStorageIconPath(alias));
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const Bitmap& icon) {
    const std::string path = ConstSettings::GetStorageIconPath(alias);
    if (path.empty()) return;
    Catching("Save Icon.", [&] {
        if (!Files::Replace(path, EncodeToPNG(icon))) throw std::runtime_error("cannot write " + path);
    });
}

}  // namespace dollhouse
