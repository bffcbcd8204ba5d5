#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace dollhouse {
namespace {

constexpr float LargestRaster = 4096;
/// How many of a picture's pixels the screen's height shows at the usual zoom.
constexpr float UsualViewHeight = 10 * Sprite::PixelsPerUnit;
/// Beyond this many bytes, rasters go once they have not been drawn for IdleFrames.
constexpr std::size_t RasterBudget = 64 << 20;
constexpr int IdleFrames = 30;
/// How much is rasterised in a frame before the sprites that can wait are left for the next.
constexpr int PixelsPerFrame = 100'000;

struct RasterCache {
    std::vector<std::weak_ptr<Sprite>> sprites;
    std::int64_t drawnFrames = 0;
    std::int64_t gameFrame = 0;
    /// The frame before was drawn too, so this one is no lone snapshot.
    bool animating = false;
    int pixelsThisFrame = 0;
};

constinit RunLocal<RasterCache> cache;
constinit RunLocal<std::shared_ptr<Sprite>> glow;

/// The numbers in an attribute of a tag; none when it is not there.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
    const std::string opening = std::string(attribute) + "=\"";
    std::size_t at = tag.find(opening);
    while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(opening, at + 1);
    if (at == std::string_view::npos) return {};
    std::istringstream text{std::string(tag.substr(at + opening.size()))};
    text.imbue(std::locale::classic());
    std::vector<float> numbers;
    for (float number; text >> number;) numbers.push_back(number);
    return numbers;
}

/// Densities come in steps of half an octave around the usual one, and a little magnifying is allowed, so that
/// an item that is lifted or pulses keeps its texture.
float Quantise(float density) {
    const float usual = static_cast<float>(Screen::Height()) / UsualViewHeight;
    const float step = std::ceil(2 * std::log2(std::max(density, 1e-3f) / usual) - 0.6f);
    return usual * std::exp2(std::clamp(step, -5.0f, 8.0f) / 2);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
    if (auto svg = Resources::ReadFile("art/" + name + ".svg")) return FromSvg(name, std::move(*svg));
    if (const auto png = Resources::ReadFile("art/" + name + ".png")) return FromPng(name, *png);
    return nullptr;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string name, std::string svg) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_name = std::move(name);
    sprite->_svg = std::move(svg);
    sprite->ReadRoot();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPng(std::string name, std::string_view png) {
    // Left to itself, the decoder would try every format it knows on a downloaded file.
    auto bitmap = png.starts_with("\x89PNG") ? Bitmap::Decode(png) : std::nullopt;
    if (!bitmap) throw DataError("art/" + name + ".png: not a picture");
    auto sprite = FromBitmap(std::move(*bitmap), {0.5f, 0});
    sprite->_name = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap bitmap, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_pixelSize = {bitmap.width, bitmap.height};
    sprite->_pivot = pivot;
    bitmap.BleedEdges();
    sprite->_fixed = std::make_unique<Texture>(std::move(bitmap));
    return sprite;
}

Sprite& Sprite::Glow() {
    if (*glow) return **glow;
    constexpr int Side = 100;
    Bitmap disc(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float t = Clamp01(1 - Distance(Vec2(x, y), Vec2((Side - 1) / 2.0f)) / (Side / 2 - 1));
            disc.At(x, y) = Pixel::From(Color::White().WithAlpha(t * t * (3 - 2 * t)));
        }
    }
    *glow = FromBitmap(std::move(disc));
    return **glow;
}

void Sprite::ReadRoot() {
    const std::size_t start = _svg.find("<svg");
    _rootEnd = _svg.find('>', start);
    const std::string_view tag =
        _rootEnd == std::string::npos ? "" : std::string_view(_svg).substr(start, _rootEnd - start);
    const auto width = Numbers(tag, "width");
    const auto height = Numbers(tag, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw DataError("art/" + _name + ".svg: the root needs a width and a height");
    }
    if (tag.ends_with('/')) --_rootEnd;
    _pixelSize = {width[0], height[0]};
    const auto box = Numbers(tag, "viewBox");
    _viewBox = box.size() == 4 ? Rect{box[0], box[1], box[2], box[3]} : Rect{0, 0, width[0], height[0]};
    if (const auto p = Numbers(tag, "data-pivot"); p.size() == 2) _pivot = {p[0] / width[0], 1 - p[1] / height[0]};
    if (const auto b = Numbers(tag, "data-border"); b.size() == 4) _border = {b[0], b[1], b[2], b[3]};
}

Bitmap Sprite::Rasterise(float density) const {
    // The drawing is stretched a hair beyond whole pixels; a half-covered rim would show as a seam between tiles.
    const Vec2 size = _pixelSize * std::min(density, LargestRaster / std::max(_pixelSize.x, _pixelSize.y));
    const Rect box = Rect::FromCenter(_viewBox.Center(), _viewBox.Size() * (1.0f - 0.04f / (size + 1.0f)));
    const std::string attributes = fmt::format(
        R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
        std::max(std::lround(size.x), 1L), std::max(std::lround(size.y), 1L), box.x, box.y, box.width, box.height);
    auto bitmap = Bitmap::Decode(std::string(_svg).insert(_rootEnd, attributes));
    if (!bitmap) throw DataError("art/" + _name + ".svg: cannot be drawn");
    bitmap->BleedEdges();
    return std::move(*bitmap);
}

Sprite::Raster& Sprite::AddRaster(float density) {
    auto texture = std::make_unique<Texture>(Rasterise(density));
    cache->pixelsThisFrame += texture->Width() * texture->Height();
    if (_rasters.empty()) cache->sprites.push_back(weak_from_this());
    _rasters.push_back({density, std::move(texture)});
    return _rasters.back();
}

Texture& Sprite::TextureFor(float density, Sharpness sharpness) {
    if (_fixed) return *_fixed;
    density = Quantise(density);
    const auto nearest = std::ranges::min_element(_rasters, {}, [density](const Raster& raster) {
        return std::max(raster.density / density, density / raster.density);
    });
    const bool mayWait = sharpness == Sharpness::Soon && cache->animating && cache->pixelsThisFrame >= PixelsPerFrame;
    Raster& raster =
        nearest != _rasters.end() && (nearest->density == density || mayWait) ? *nearest : AddRaster(density);
    raster.lastDrawn = cache->drawnFrames;
    return *raster.texture;
}

void Sprite::FreeRasters() {
    for (const std::weak_ptr<Sprite>& weak : std::exchange(cache->sprites, {})) {
        if (const auto sprite = weak.lock()) sprite->_rasters.clear();
    }
}

void Sprite::BeginFrame() {
    cache->animating = std::exchange(cache->gameFrame, Time::FrameCount()) == Time::FrameCount() - 1;
    cache->pixelsThisFrame = 0;
    if (++cache->drawnFrames % IdleFrames != 0 || RasterBytes() <= RasterBudget) return;
    std::erase_if(cache->sprites, [](const std::weak_ptr<Sprite>& weak) {
        const auto sprite = weak.lock();
        if (!sprite) return true;
        std::erase_if(sprite->_rasters,
                      [](const Raster& raster) { return raster.lastDrawn < cache->drawnFrames - IdleFrames; });
        return sprite->_rasters.empty();
    });
}

std::size_t Sprite::RasterBytes() {
    std::size_t bytes = 0;
    for (const std::weak_ptr<Sprite>& weak : cache->sprites) {
        const auto sprite = weak.lock();
        if (!sprite) continue;
        for (const Raster& raster : sprite->_rasters)
            bytes += sizeof(Pixel) * raster.texture->Width() * raster.texture->Height();
    }
    return bytes;
}

}  // namespace dollhouse
