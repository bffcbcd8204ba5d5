#pragma once

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace dollhouse {

/// What two rectangles share; of no size when they are apart.
Rect Intersection(const Rect& a, const Rect& b);

/// Where a graphic stands on the screen, and what the objects above it do to it.
struct GraphicPlace {
    Affine toScreen;
    /// Applied after `toScreen` for the eye only: the dip of a pressed control.
    Affine feedback;
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;

    /// The place of an object whose parent has this one. Its own mask does not count yet.
    GraphicPlace Enter(const SceneObject& object, const Affine& worldToScreen) const;
    bool Takes(const Graphic& graphic, Vec2 screenPoint) const;
};

namespace detail {

/// What the groups above a canvas do to it.
GraphicPlace PlaceAbove(const Canvas& canvas);

template <class Visit>
void WalkGraphics(const SceneObject& object, const GraphicPlace& parent, const Affine& worldToScreen, Visit& visit) {
    GraphicPlace place = parent.Enter(object, worldToScreen);
    if (const auto* graphic = EnabledComponent<Graphic>(object)) visit(*graphic, place);
    if (const auto* mask = EnabledComponent<Mask>(object)) {
        place.clip = Intersection(place.clip, place.toScreen.Bounds(mask->GetRect()->LocalRect()));
    }
    for (const Ref<Transform>& child : object.GetTransform()->Children()) {
        const SceneObject& below = *child->GetObject();
        if (below.IsActiveSelf() && !below.GetComponent<Canvas>()) WalkGraphics(below, place, worldToScreen, visit);
    }
}

}  // namespace detail

/// Calls `visit(graphic, place)` for the enabled graphics of a canvas in drawing order. It must not change the scene.
template <class Visit>
void WalkGraphics(const Canvas& canvas, Visit visit) {
    detail::WalkGraphics(*canvas.GetObject(), detail::PlaceAbove(canvas), canvas.WorldToScreen(), visit);
}

}  // namespace dollhouse
