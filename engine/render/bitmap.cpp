/*
 * Turns encoded pictures into RGBA pixels and back by way of SDL surfaces, and colours clear
 * pixels at visible edges. Both encoders share one helper, which gathers the output in a string
 * and throws on failure, whereas decoding answers with an empty optional.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace dollhouse {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Runs an encoder that writes to a stream, and answers the bytes it wrote.
template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    // The row length counts four bytes to a pixel.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    if (!surface || save(surface.get(), &stream) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The final 1 has SDL_image close the stream, even when loading fails.
    const Surface read(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                       &SDL_FreeSurface);
    if (!read) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba || rgba->w < 1 || rgba->h < 1) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    // Copied row by row, because a surface may pad its rows beyond the width.
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)),
                    static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch,
                    bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::BleedEdges() {
    for (int y = 0; y < height; ++y) {
        const Pixel* rows[] = {&At(0, std::max(y - 1, 0)), &At(0, y), &At(0, std::min(y + 1, height - 1))};
        Pixel* row = &At(0, y);
        for (int x = 0; x < width; ++x) {
            // Filled pixels keep an alpha of 0, so they never serve as a source themselves and
            // colour spreads by one pixel only.
            if (row[x].a != 0) continue;
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, width - 1);
            // A later row overrides an earlier one: with red above and blue below, the pixel turns
            // blue. Past the border the clamped index falls back on pixels within the picture.
            for (const Pixel* near : rows) {
                const Pixel& source = near[x].a ? near[x] : near[left].a ? near[left] : near[right];
                if (source.a != 0) row[x] = {source.r, source.g, source.b, 0};
            }
        }
    }
}

}  // namespace dollhouse
