/*
 * Finds what a touch at a screen point would reach, by walking the canvases from bottom to top and
 * keeping the last graphic that takes it. The list of tappable controls is built on the same
 * search: a canvas control counts only if a probe point leads back to it. The event systems and
 * the selected object are kept in one shared state.
 */
#include "engine/ui/event_system.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/gui.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace dollhouse {
namespace {

struct State {
    std::vector<Ref<EventSystem>> systems;
    Ref<SceneObject> selected;
};

constinit RunLocal<State> state;

/// The object that answers a tap on this graphic's object.
Ref<SceneObject> TapReceiver(Ref<SceneObject> touched) {
    const Ref<SceneObject> clicked = NearestReceiver<IPointerClickHandler>(touched);
    return clicked ? clicked : NearestReceiver<IPointerDownHandler>(touched);
}

std::string ControlName(const SceneObject& object) {
    const bool plain = object.Name() == "Button" || object.Name() == "Toggle";
    const Ref<Text> caption = plain ? object.GetComponentInChildren<Text>() : nullptr;
    return caption ? caption->GetText() : object.Name();
}

/// Tries a grid of points over the area, the middle first, since something else may cover a part of it.
std::optional<Vec2> PointReaching(Ref<SceneObject> receiver, const Rect& area) {
    // At most 25 points, the middle row first: an area from (100, 100) sized 200 by 40 is tried at
    // (200, 120), then (150, 120).
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (float y : Fractions) {
        for (float x : Fractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            if (!Gui::Covers(point) && TapReceiver(EventSystem::ObjectAt(point)) == receiver) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

void EventSystem::Awake() {
    // Drops systems that are gone; the rest stay in waking order, which is what makes Current find
    // the oldest.
    std::erase_if(state->systems, [](const Ref<EventSystem>& system) { return !system; });
    state->systems.push_back(this);
}

Ref<EventSystem> EventSystem::Current() {
    for (const Ref<EventSystem>& system : state->systems) {
        if (system && system->IsActiveAndEnabled()) return system;
    }
    return {};
}

bool EventSystem::IsSwitchedOff() {
    // One disabled system is enough to stop touches, even while another is enabled.
    return std::ranges::any_of(state->systems, [](const auto& system) { return system && !system->IsEnabled(); });
}

Ref<SceneObject> EventSystem::ObjectAt(Vec2 screenPoint) {
    Ref<SceneObject> top;
    if (IsSwitchedOff()) return top;
    for (const Ref<Canvas>& canvas : Canvas::InOrder()) {
        WalkGraphics(*canvas, [&](const Graphic& graphic, const GraphicPlace& place) {
            if (place.Takes(graphic, screenPoint)) top = graphic.GetObject();
        });
    }
    return top;
}

bool EventSystem::IsOverUi(Vec2 screenPoint) {
    return Gui::Covers(screenPoint) || ObjectAt(screenPoint);
}

std::vector<UiControl> EventSystem::Controls() {
    std::vector<UiControl> controls;
    // A copy, because PointReaching asks ObjectAt, which calls InOrder again and so ends the life
    // of the returned list.
    const std::vector<Ref<Canvas>> canvases = Canvas::InOrder();
    for (const Ref<Canvas>& canvas : canvases) {
        WalkGraphics(*canvas, [&](const Graphic& graphic, const GraphicPlace& place) {
            const Ref<SceneObject> receiver = TapReceiver(graphic.GetObject());
            // A receiver with several graphics is listed once, but one whose first graphic gave no
            // point is tried again with the next.
            if (!receiver || std::ranges::count(controls, receiver, &UiControl::object) > 0) return;
            const auto* selectable = EnabledComponent<Selectable>(*receiver);
            if (selectable && !selectable->IsInteractable()) return;
            const Rect area = Intersection(place.toScreen.Bounds(graphic.GetRect()->LocalRect()), place.clip);
            if (const auto point = PointReaching(receiver, area))
                controls.push_back({ControlName(*receiver), *point, receiver});
        });
    }
    Gui::ListControls(controls);
    return controls;
}

Ref<SceneObject> EventSystem::Selected() {
    return state->selected;
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    state->selected = object;
}

}  // namespace dollhouse
