/*
 * Carries an object's screen transform, opacity and touch blocking down a canvas, and tests
 * touches against them. Enter changes a copy of the parent's place, so siblings do not affect one
 * another.
 */
#include "engine/ui/canvas_walk.h"

#include <glm/common.hpp>

#include "engine/ui/selectable.h"

namespace dollhouse {
namespace {

void ApplyGroup(const SceneObject& object, GraphicPlace& place) {
    if (const auto* group = EnabledComponent<CanvasGroup>(object)) {
        place.alpha *= group->Alpha();
        place.blocksRaycasts &= group->BlocksRaycasts();
    }
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // For spans 0 to 10 and 20 to 30 the outer max gives 20 to 20, not a negative size.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

GraphicPlace GraphicPlace::Enter(const SceneObject& object, const Affine& worldToScreen) const {
    GraphicPlace place = *this;
    place.toScreen = worldToScreen * object.GetTransform()->LocalToWorld();
    ApplyGroup(object, place);
    if (const auto* control = EnabledComponent<Selectable>(object); control && control->ShownScale() != 1) {
        const float scale = control->ShownScale();
        const Vec2 centre = place.toScreen.Point(control->GetRect()->LocalRect().Center());
        // Keeps the centre still: at scale 0.9 a centre of 100 goes to 90 + 10 = 100.
        place.feedback = feedback * Affine::From(centre * (1 - scale), 0, {scale, scale});
    }
    return place;
}

bool GraphicPlace::Takes(const Graphic& graphic, Vec2 screenPoint) const {
    if (!blocksRaycasts || !graphic.IsRaycastTarget() || toScreen.Determinant() == 0) return false;
    if (clip.width <= 0 || clip.height <= 0 || !clip.Contains(screenPoint)) return false;
    return graphic.GetRect()->LocalRect().Contains(toScreen.Inverse().Point(screenPoint));
}

GraphicPlace detail::PlaceAbove(const Canvas& canvas) {
    GraphicPlace place;
    place.clip = Rect::FromMinMax({0, 0}, Screen::Size());
    // Starts at the parent, since the walk enters the canvas's own object and would count its
    // group twice.
    for (Ref<Transform> at = canvas.GetTransform()->Parent(); at; at = at->Parent())
        ApplyGroup(*at->GetObject(), place);
    return place;
}

}  // namespace dollhouse
