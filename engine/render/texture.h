#pragma once

#include <memory>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dollhouse {

/// A picture that can be drawn. It reaches the graphics device only when first drawn, so making one needs no display.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsOpaque() const { return _opaque; }

    /// Replaces the pixels from (x, y), counted from the top left. The patch must fit.
    void Update(const Bitmap& patch, int x = 0, int y = 0);

protected:
    /// For a texture that is drawn into.
    Texture(int width, int height);

private:
    friend class Painter;

    SDL_Texture* Native();

    int _width;
    int _height;
    bool _opaque = false;
    bool _isTarget = false;
    Bitmap _waiting;
    std::shared_ptr<SDL_Renderer> _renderer;
    SDL_Texture* _native = nullptr;
};

/// A texture that a camera or the painter draws into.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    Bitmap ReadPixels();
};

}  // namespace dollhouse
