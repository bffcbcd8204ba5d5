#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace dollhouse {

struct RawFrame;

struct Vertex {
    /// In pixels from the target's bottom left.
    Vec2 position;
    Pixel color;
    /// From the texture's top left, 0 to 1.
    Vec2 uv;
};

enum class Blend { Alpha, Add, Multiply };

/// Draws triangles on the screen or into a render texture, joining into one batch those that share their state.
/// A null texture draws plain colour. Positions are pixels from the bottom left; `toTarget` maps a shape to them.
class Painter {
public:
    static Painter& Current();

    /// Null means the screen. Ends any clipping.
    void SetTarget(RenderTexture* target);
    Vec2 TargetSize() const;
    void SetClip(std::optional<Rect> clip);
    void SetBlend(Blend blend) { _blend = blend; }
    void Clear(Color color);

    void Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// `part` is the piece of the texture to show, as fractions from its bottom left.
    void Quad(Texture* texture, const Affine& toTarget, const Rect& rect, Color color, const Rect& part = {0, 0, 1, 1});

    /// The sprite, or a part of it, stretched so that the whole would fill `rect`.
    void Stretched(Sprite& sprite, const Affine& toTarget, const Rect& rect, Color color,
                   const Rect& part = {0, 0, 1, 1});
    /// These keep the sprite's own scale, at which one of its pixels is `pixelSize` in the units of `rect`.
    void Sliced(Sprite& sprite, const Affine& toTarget, const Rect& rect, Color color, float pixelSize);
    void Tiled(Sprite& sprite, const Affine& toTarget, const Rect& rect, Color color, float pixelSize);

    /// The sprite's texture for drawing it over `rect`.
    static Texture& TextureFor(Sprite& sprite, const Affine& toTarget, const Rect& rect);

    void Flush();
    /// What has been drawn on the current target.
    Bitmap ReadPixels();
    RawFrame ReadRawFrame();

private:
    friend class RenderTexture;

    void ReadInto(void* pixels, int width, int height, std::uint32_t format);
    friend class Texture;

    /// Answers the index that the next vertex will have.
    int Join(Texture* texture, bool opaque);
    /// The screen is drawn again in a moment; a render texture may be a photo.
    Sprite::Sharpness NeededSharpness() const { return _target ? Sprite::Sharpness::Now : Sprite::Sharpness::Soon; }

    RenderTexture* _target = nullptr;
    Blend _blend = Blend::Alpha;
    Texture* _batchTexture = nullptr;
    int _batchMode = 0;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace dollhouse
