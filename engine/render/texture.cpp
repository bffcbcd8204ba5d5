/*
 * Keeps a picture in main memory until the device first needs it, then as an SDL texture. Native
 * makes that switch, and Update writes to whichever side holds the pixels. Both Update and the
 * destructor deal with the current painter first, because its batch may still refer to the
 * texture.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/display.h"
#include "engine/render/painter.h"

namespace dollhouse {

// The bitmap is read before it is moved from, because members initialise in the order of their
// declaration, where _waiting comes after _opaque.
Texture::Texture(Bitmap bitmap)
    : _width(bitmap.width), _height(bitmap.height), _opaque(bitmap.IsOpaque()), _waiting(std::move(bitmap)) {}

Texture::Texture(int width, int height) : _width(width), _height(height), _isTarget(true) {}

Texture::~Texture() {
    if (!_native) return;
    Painter& painter = Painter::Current();
    if (painter._batchTexture == this) painter.Flush();
    if (painter._target == this) painter.SetTarget(nullptr);
    SDL_DestroyTexture(_native);
}

SDL_Texture* Texture::Native() {
    if (_native) return _native;
    // SDL frees a renderer's textures along with it, so this share keeps the renderer alive until
    // the destructor has destroyed _native.
    _renderer = Display::Renderer();
    const int access = _isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    _native = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, _width, _height);
    if (!_native) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(_native, SDL_ScaleModeLinear);
    if (!_isTarget) SDL_UpdateTexture(_native, nullptr, _waiting.pixels.data(), _width * sizeof(Pixel));
    _waiting = {};
    return _native;
}

void Texture::Update(const Bitmap& patch, int x, int y) {
    if (x < 0 || y < 0 || x + patch.width > _width || y + patch.height > _height)
        throw std::out_of_range("the patch does not fit the texture");
    if (patch.pixels.empty()) return;
    // Goes from true to false but never back, even when an opaque patch covers the whole texture.
    _opaque = _opaque && patch.IsOpaque();
    if (_native || _isTarget) {
        // Quads already batched must be drawn with the old pixels.
        Painter::Current().Flush();
        const SDL_Rect area{x, y, patch.width, patch.height};
        SDL_UpdateTexture(Native(), &area, patch.pixels.data(), patch.width * sizeof(Pixel));
        return;
    }
    for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &_waiting.At(x, y + row));
}

Bitmap RenderTexture::ReadPixels() {
    Painter& painter = Painter::Current();
    RenderTexture* previous = painter._target;
    // Borrows the painter's target and puts the previous one back, so drawing can go on where it
    // was.
    painter.SetTarget(this);
    Bitmap pixels = painter.ReadPixels();
    painter.SetTarget(previous);
    return pixels;
}

}  // namespace dollhouse
