/*
 * Converts between screen and world units through the camera that FindCamera picks, and recentres
 * the pivots of UI rectangles. The edges and sizes are worked out from the camera's position and
 * orthographic size, so they describe an unrotated orthographic view.
 */
#include "framework/core/ui/screen_geometry.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace dollhouse {

namespace RectTransformUtils {

void CenterPivot(Ref<RectTransform> rt) {
    const Vec2 middle(0.5f);
    // With pivot 0, size 100 and scale 1, the shift is 50. If the anchors coincide, the position
    // moves from 0 to 50; if they span all 100, anchorShift is also 50 and the position stays.
    const Vec2 shift = MultiplyV2({middle - rt->Pivot(), rt->Size(), rt->GetTransform()->LocalScale()});
    const Vec2 position = rt->AnchoredPosition();
    // The anchor point follows the pivot between anchors that stand apart, which already covers their share of the
    // size.
    const Vec2 anchorShift = (middle - rt->Pivot()) * (rt->Size() - rt->SizeDelta());
    // The shifts depend on the old pivot, so they must be worked out before this call.
    rt->SetPivot(middle);
    rt->SetAnchoredPosition(position + shift - anchorShift);
}

Vec2 MultiplyV2(const std::vector<Vec2>& items) {
    // Starts at one, so an empty list gives (1, 1).
    Vec2 product(1);
    for (Vec2 item : items) product *= item;
    return product;
}

}  // namespace RectTransformUtils

namespace GetScreen {
namespace {

Vec3 HalfView(Ref<Camera> camera) {
    // Orthographic size is half the height of the view: size 5 with aspect 2 gives a half view of
    // 10 by 5, so width() is 20 and height() is 10.
    return {camera->OrthographicSize() * camera->Aspect(), camera->OrthographicSize(), 0};
}

}  // namespace

Ref<Camera> FindCamera() {
    // Falls back from the main camera to one with the usual name, then to the first of all, and
    // finally to an empty reference.
    if (const Ref<Camera> main = Camera::Main()) return main;
    const std::vector<Ref<Camera>> all = Camera::All();
    for (Ref<Camera> camera : all) {
        if (camera->Name() == "Main Camera") return camera;
    }
    return all.empty() ? Ref<Camera>() : all.front();
}

float left() {
    return MinWorld(FindCamera()).x;
}

float right() {
    return MaxWorld(FindCamera()).x;
}

float bottom() {
    return MinWorld(FindCamera()).y;
}

float top() {
    return MaxWorld(FindCamera()).y;
}

float width() {
    return 2 * HalfView(FindCamera()).x;
}

float height() {
    return 2 * HalfView(FindCamera()).y;
}

Vec3 MinWorld(Ref<Camera> camera) {
    return camera->GetTransform()->Position() - HalfView(camera);
}

Vec3 MaxWorld(Ref<Camera> camera) {
    return camera->GetTransform()->Position() + HalfView(camera);
}

Vec3 ScreenToWorldPoint(Vec2 point) {
    const Ref<Camera> camera = FindCamera();
    return {camera->ScreenToWorld(point), camera->GetTransform()->Depth()};
}

Vec2 WorldToScreenPoint(Vec2 point) {
    return FindCamera()->WorldToScreen(point);
}

}  // namespace GetScreen

}  // namespace dollhouse
