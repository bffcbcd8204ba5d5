/*
 * Draws the world through the enabled cameras, first those with a target texture and then the main
 * one on the screen. For each, the light map is drawn first, then the visible renderers in sorted
 * order, and last the map is multiplied over the result. All of them share the current painter, so
 * target and blend mode are put back after use.
 */
#include "engine/render/camera.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/light.h"
#include "engine/render/painter.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace dollhouse {
namespace {

/// Pictures just out of sight are got ready a few a frame, so that scrolling to them does not stall.
constexpr int PreparedPerFrame = 2;
/// The size of the area that counts as just out of sight, in views.
constexpr float NearViews = 2.5f;

// In the order of enabling, which decides when several cameras qualify as the main one.
constinit RunLocal<std::vector<Camera*>> cameras;
constinit RunLocal<std::vector<Ref<Camera>>> drawing;

}  // namespace

void Camera::Describe(Class<Camera>& type) {
    type.Field("size", &Camera::_size)
        .Field("background", &Camera::_background)
        .Field("cullingMask", &Camera::_cullingMask);
}

void Camera::OnEnable() {
    cameras->push_back(this);
}
void Camera::OnDisable() {
    std::erase(*cameras, this);
}

Ref<Camera> Camera::Main() {
    auto found = std::ranges::find_if(*cameras, [](Camera* camera) { return camera->HasTag("MainCamera"); });
    if (found == cameras->end())
        found = std::ranges::find_if(*cameras, [](Camera* camera) { return !camera->_target; });
    return found == cameras->end() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::All() {
    return {cameras->begin(), cameras->end()};
}

void Camera::RenderAll() {
    Sprite::BeginFrame();
    // Listeners switch cameras off, so the walk is over a copy.
    drawing->assign(cameras->begin(), cameras->end());
    for (const Ref<Camera>& camera : *drawing) {
        // An earlier listener may have destroyed this camera, taken its target or disabled it.
        if (!camera || !camera->_target || std::ranges::count(*cameras, &*camera) == 0) continue;
        camera->Render();
        camera->_onRendered.Raise();
    }
    // Chosen only now, so that a switch made by a listener above counts in this frame. A tagged
    // camera with a target is still the main one, but it was drawn above, and the screen is
    // cleared to black.
    if (const Ref<Camera> main = Main(); main && !main->_target) {
        main->Render();
        main->_onRendered.Raise();
    } else {
        Painter::Current().SetTarget(nullptr);
        Painter::Current().Clear(Color::Black());
    }
}

Vec2 Camera::PixelSize() const {
    return _target ? Vec2(_target->Width(), _target->Height()) : Screen::Size();
}

Affine Camera::ViewFor(Vec2 pixels) const {
    // Pixels per world unit: a height of 600 with a size of 5 gives 60. The camera's position
    // lands in the middle of the picture. The lower limit keeps a size of zero from dividing by
    // zero.
    const float scale = pixels.y / (2 * std::max(_size, 1e-3f));
    return Affine::From(pixels / 2.0f - Vec2(GetTransform()->Position()) * scale, 0, Vec2(scale));
}

void Camera::FillQueue(const Affine& view, Vec2 pixels, bool lookAhead) {
    const Rect seen = view.Inverse().Bounds(Rect::FromMinMax({0, 0}, pixels));
    const Rect near = Rect::FromCenter(seen.Center(), seen.Size() * NearViews);
    int prepared = 0;
    _queue.clear();
    for (Renderer* renderer : Renderer::Enabled()) {
        if (!(_cullingMask >> renderer->GetObject()->Layer() & 1)) continue;
        const Rect bounds = renderer->WorldBounds();
        if (bounds.Overlaps(seen)) {
            _queue.push_back({renderer, renderer->_sortingOrder, renderer->GetTransform()->Depth(), renderer->_serial});
        } else if (lookAhead && prepared < PreparedPerFrame && bounds.Overlaps(near)) {
            // The count grows by what Prepare answers, so a renderer that answers zero uses up
            // none of the frame's allowance.
            Guarded([&] { prepared += renderer->Prepare(view); });
        }
    }
    // What comes first is covered by what follows: lower order, then greater depth. The serial
    // settles ties, since this sort is not stable and equal entries could otherwise swap between
    // frames.
    std::ranges::sort(_queue, [](const Queued& a, const Queued& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth != b.depth ? a.depth > b.depth : a.serial < b.serial;
    });
}

/// Answers whether the world needs the map at all.
bool Camera::DrawLightMap(Painter& painter, Vec2 pixels) {
    const Color ambient = AmbientLight::Total();
    // Compared as bytes, so an ambient of 0.999 also counts as white. Multiplying by white would
    // change nothing.
    if (Pixel::From(ambient) == Pixel::From(Color::White())) return false;
    const int width = std::max(static_cast<int>(pixels.x) / Quality::LightMapCoarseness(), 1);
    const int height = std::max(static_cast<int>(pixels.y) / Quality::LightMapCoarseness(), 1);
    if (!_lightMap || _lightMap->Width() != width || _lightMap->Height() != height) {
        _lightMap = std::make_unique<RenderTexture>(width, height);
    }
    painter.SetTarget(_lightMap.get());
    painter.Clear(ambient);
    // Scaled by the map's true size, since the division above drops remainders: 101 pixels at a
    // coarseness of 4 give 25, and a plain quarter would shift the lights against the picture.
    Light2D::DrawAll(painter, Affine::From({0, 0}, 0, painter.TargetSize() / pixels) * ViewFor(pixels));
    return true;
}

void Camera::Render(RenderTexture* target) {
    if (!target) target = _target.get();
    Painter& painter = Painter::Current();
    const Vec2 pixels = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    const Affine view = ViewFor(pixels);
    const bool lit = DrawLightMap(painter, pixels);

    painter.SetTarget(target);
    painter.Clear(_background);
    FillQueue(view, pixels, !target);
    for (const Queued& queued : _queue) Guarded([&] { queued.renderer->Draw(painter, view); });
    if (lit) {
        painter.SetBlend(Blend::Multiply);
        painter.Quad(_lightMap.get(), {}, Rect::FromMinMax({0, 0}, pixels), Color::White());
        painter.SetBlend(Blend::Alpha);
    }
    painter.SetTarget(nullptr);
}

}  // namespace dollhouse
