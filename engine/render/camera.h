#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace dollhouse {

class Painter;
class Renderer;

/// An orthographic view of the world, centred on its object. It sees every depth. An enabled camera draws each
/// frame into its target texture if it has one; the main camera draws on the screen.
class Camera : public Component {
public:
    static void Describe(Class<Camera>& type);

    /// The enabled camera tagged "MainCamera", or else the first that draws on the screen.
    static Ref<Camera> Main();
    static std::vector<Ref<Camera>> All();
    /// The drawing phase: clears the screen and lets every enabled camera draw.
    static void RenderAll();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    /// One bit for each layer that the camera draws.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// From the world to pixels from the bottom left.
    Affine View() const { return ViewFor(PixelSize()); }
    Vec2 WorldToScreen(Vec2 world) const { return View().Point(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse().Point(screen); }
    Rect WorldBounds() const { return Rect::FromMinMax(ScreenToWorld({0, 0}), ScreenToWorld(PixelSize())); }

    /// Draws now, enabled or not: into `target`, or where the camera usually draws.
    void Render(RenderTexture* target = nullptr);
    /// Raised in the drawing phase once this camera has drawn, when its target texture can be read.
    Event<>& OnRendered() { return _onRendered; }

private:
    struct Queued {
        Renderer* renderer;
        int order;
        float depth;
        std::uint64_t serial;
    };

    void OnEnable() override;
    void OnDisable() override;
    Affine ViewFor(Vec2 pixels) const;
    void FillQueue(const Affine& view, Vec2 pixels, bool lookAhead);
    bool DrawLightMap(Painter& painter, Vec2 pixels);

    float _size = 5;
    Color _background = Color::Black();
    std::uint32_t _cullingMask = ~0u;
    std::shared_ptr<RenderTexture> _target;
    std::unique_ptr<RenderTexture> _lightMap;
    std::vector<Queued> _queue;
    Event<> _onRendered;
};

}  // namespace dollhouse
