#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace dollhouse {

/// A picture with a size and a pivot: assets/art/NAME.svg or .png. An SVG is rasterised when it is drawn, for the
/// size it is drawn at. Its root may carry data-pivot="X Y" (from the top left; the bottom centre by default) and
/// data-border="LEFT TOP RIGHT BOTTOM" for slicing.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    static constexpr float PixelsPerUnit = 100;

    /// The edges that slicing does not stretch, in the picture's pixels.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static std::shared_ptr<Sprite> LoadAsset(const std::string& name);
    /// Both throw DataError when the bytes are not such a picture.
    static std::shared_ptr<Sprite> FromSvg(std::string name, std::string svg);
    static std::shared_ptr<Sprite> FromPng(std::string name, std::string_view png);
    /// `pivot` is a fraction of the size, from the bottom left.
    static std::shared_ptr<Sprite> FromBitmap(Bitmap bitmap, Vec2 pivot = {0.5f, 0.5f});
    /// A white disc one unit across that fades towards its rim.
    static Sprite& Glow();

    const std::string& Name() const { return _name; }
    Vec2 PixelSize() const { return _pixelSize; }
    Vec2 Size() const { return _pixelSize / PixelsPerUnit; }
    /// A fraction of the size, from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    /// In units, around the pivot.
    Rect Bounds() const { return Rect::FromMinMax(-_pivot * Size(), (1.0f - _pivot) * Size()); }
    const Border& GetBorder() const { return _border; }

    /// Whether a texture made for another density may stand in for a few frames, while many sprites need new ones.
    enum class Sharpness { Now, Soon };

    /// The texture to use when one of the picture's pixels covers `density` pixels of the screen.
    Texture& TextureFor(float density, Sharpness sharpness = Sharpness::Now);
    bool IsRasterised() const { return _fixed || !_rasters.empty(); }
    /// Frees the textures of every SVG sprite; each is rasterised again when next drawn.
    static void FreeRasters();
    /// Starts a drawn frame. When the textures of SVG sprites outgrow their budget, frees those not drawn lately.
    static void BeginFrame();
    /// The memory that the textures of SVG sprites take.
    static std::size_t RasterBytes();

private:
    struct Raster {
        float density;
        std::unique_ptr<Texture> texture;
        std::int64_t lastDrawn = 0;
    };

    void ReadRoot();
    Bitmap Rasterise(float density) const;
    Raster& AddRaster(float density);

    std::string _name;
    std::string _svg;
    std::size_t _rootEnd = 0;
    Rect _viewBox;
    Vec2 _pixelSize;
    Vec2 _pivot{0.5f, 0};
    Border _border;
    std::unique_ptr<Texture> _fixed;
    std::vector<Raster> _rasters;
};

}  // namespace dollhouse
