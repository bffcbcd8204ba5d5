#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace dollhouse {

class Sprite;

/// Picture files, and the cache of other applications' icons. What cannot be loaded comes back empty.
class Texture2DUtils {
public:
    static std::optional<Bitmap> Create(std::string_view data) { return Bitmap::Decode(data); }
    static std::string EncodeToPNG(const Bitmap& texture) { return texture.EncodePng(); }
    static std::string EncodeToJPG(const Bitmap& texture) { return texture.EncodeJpeg(); }

    static std::optional<Bitmap> TryLoad(const std::string& path);
    /// For cached files: one that is not a picture is deleted.
    static std::shared_ptr<Sprite> TryLoadSprite(const std::string& path);

    static std::shared_ptr<Sprite> TryLoadIconFor(std::string_view alias);
    static void CacheLikeIconFor(std::string_view alias, const Bitmap& icon);
};

}  // namespace dollhouse
