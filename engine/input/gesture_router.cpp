/*
 * Ties each finger that lands to the gestures chosen for it at that moment, and keeps the tie as a
 * route until the finger lifts or is cancelled. Begin picks the gestures and gives them the touch,
 * Follow lets them act on its movement each frame and before a lift, and End takes it back from
 * them. Gestures hold plain pointers to the Touch inside a route, so it must be detached from them
 * before the route goes. Handlers may call back into the router during any of this, which explains
 * much of the copying and ordering.
 */
#include "engine/input/gesture_router.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace dollhouse {
namespace {

/// How far a resting finger may wobble, as a share of the screen's height.
constexpr float Wobble = 0.012f;

template <class Kind>
bool HasEnabled(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() && detail::IsA<Kind>(component.get());
    });
}

/// The background does not count: what hangs under the camera is not thereby a handle on it.
template <class Kind>
Ref<SceneObject> ClosestWith(Ref<Transform> from) {
    // Starts with `from` itself and then climbs; an empty `from` finds nothing.
    for (; from; from = from->Parent()) {
        const Ref<SceneObject> object = from->GetObject();
        if (HasEnabled<Kind>(*object) && !HasEnabled<ScreenTransformGesture>(*object)) return object;
    }
    return {};
}

Ref<SceneObject> Pick(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    // A collider with no gesture at or above it does not block the ones that come after it.
    for (const Ref<Collider2D>& collider : Physics::OverlapPoint(camera->ScreenToWorld(screen))) {
        if (const auto object = ClosestWith<Gesture>(collider->GetTransform())) return object;
    }
    return {};
}

template <class Kind>
void AddEnabled(Ref<SceneObject> object, std::vector<Ref<Gesture>>& gestures) {
    if (!object) return;
    for (const Ref<Kind>& gesture : object->GetComponents<Kind>()) {
        if (gesture->IsEnabled()) gestures.push_back(gesture);
    }
}

std::vector<Ref<Gesture>> GesturesAt(Vec2 screen) {
    const auto backgroundGesture = ScreenTransformGesture::Background();
    const Ref<SceneObject> background = backgroundGesture ? backgroundGesture->GetObject() : nullptr;
    const Ref<SceneObject> reached = Pick(screen);

    std::vector<Ref<Gesture>> gestures;
    AddEnabled<Gesture>(reached ? reached : background, gestures);
    // A door with a tap gesture on a cupboard that can be dragged gets its own tap, plus the
    // cupboard's drag and release gestures. Other gestures of the cupboard, such as its tap, are
    // left out.
    if (reached && !HasEnabled<TransformGesture>(*reached)) {
        Ref<SceneObject> dragged = ClosestWith<TransformGesture>(reached->GetTransform());
        if (!dragged) dragged = background;
        AddEnabled<TransformGestureBase>(dragged, gestures);
        AddEnabled<ReleaseGesture>(dragged, gestures);
    }
    return gestures;
}

}  // namespace

Ref<SceneObject> GestureRouter::ObjectAt(Vec2 screen) {
    return Input::LayerAt(screen) == Order::World ? Pick(screen) : nullptr;
}

void GestureRouter::OnPointer(const PointerEvent& event) {
    if (event.phase == PointerPhase::Down) return Begin(event);

    const auto found = std::ranges::find(_routes, event.finger, [](const auto& route) { return route->touch.finger; });
    // Later events of a finger whose route has already ended are ignored.
    if (found == _routes.end()) return;
    // This copy keeps the route alive if a handler called from Follow ends it and so removes it
    // from the list.
    const std::shared_ptr<Route> route = *found;
    if (event.phase == PointerPhase::Cancel) return End(*route, true);

    Touch& touch = route->touch;
    touch.position = event.position;
    // On a screen 720 pixels high the limit is 8.64 pixels. The flag is never cleared, so a finger
    // that returns to its start does not become a tap again.
    if (Distance(touch.start, touch.position) > Wobble * Screen::Size().y) touch.moving = true;
    if (event.phase == PointerPhase::Up) {
        // Delivers the movement since the last frame, which would otherwise be lost when the touch
        // is detached.
        Follow();
        End(*route, false);
    }
}

void GestureRouter::OnWheel(Vec2, float steps) {
    if (const auto background = ScreenTransformGesture::Background()) background->TurnWheel(steps);
}

void GestureRouter::Begin(const PointerEvent& event) {
    const auto route = std::make_shared<Route>();
    // The previous position starts at the landing point, so the first reported step covers the
    // whole way from there.
    route->touch = {event.finger, event.position, event.position, event.position, Time::RealNow()};
    // Chosen once: the finger keeps these gestures wherever it moves afterwards.
    route->gestures = GesturesAt(event.position);
    // The pointer stays good when `_routes` grows, because each route has an allocation of its
    // own.
    for (const Ref<Gesture>& gesture : route->gestures) gesture->_touches.push_back(&route->touch);
    _routes.push_back(route);
}

void GestureRouter::End(Route& route, bool cancelled) {
    // Marked first, so that a handler which ends the same route again does not lift its gestures
    // twice.
    if (std::exchange(route.ended, true)) return;
    std::erase_if(_routes, [](const auto& listed) { return listed->ended; });
    // The list is moved out before any handler runs, so the walk is over a list that nothing else
    // can change.
    for (const Ref<Gesture>& gesture : std::exchange(route.gestures, {})) {
        // Entries are empty where DropDisabled has already detached the gesture. One that an
        // earlier handler has just disabled gets its lift as cancelled.
        if (gesture) Detach(*gesture, route.touch, cancelled || !gesture->IsActiveAndEnabled());
    }
}

void GestureRouter::Follow() {
    // Walks by index and reads the size anew each time, because handlers may add or remove routes
    // and would invalidate iterators.
    for (std::size_t i = 0; i < _routes.size(); ++i) {
        const std::shared_ptr<Route> route = _routes[i];
        DropDisabled(*route);
        for (std::size_t g = 0; g < route->gestures.size(); ++g) {
            // A gesture with several fingers follows them all in the turn of its oldest.
            Gesture* gesture = route->gestures[g].Get();
            // So a pinch is followed once a frame, not once for each finger.
            if (gesture && gesture->IsActiveAndEnabled() && gesture->_touches.front() == &route->touch) {
                Guarded([&] { gesture->Follow(); });
            }
        }
    }
    // Only after every gesture has run, since all of them measure their steps from the same
    // previous position.
    for (const auto& route : _routes) {
        Touch& touch = route->touch;
        // A finger still within the wobble keeps its landing point: if it is 5 pixels away in one
        // frame and 10 in the next, the first step is 10.
        if (touch.moving || touch.held) touch.previous = touch.position;
    }
}

void GestureRouter::DropDisabled(Route& route) {
    for (std::size_t i = 0; i < route.gestures.size(); ++i) {
        Gesture* gesture = route.gestures[i].Get();
        if (!gesture || gesture->IsActiveAndEnabled()) continue;
        // Cleared before the handler runs, so that an End called from it does not detach the
        // gesture a second time.
        route.gestures[i] = nullptr;
        Detach(*gesture, route.touch, true);
    }
}

void GestureRouter::Detach(Gesture& gesture, Touch& touch, bool cancelled) {
    // Removed before Lift, which lets ReleaseGesture see whether any finger is left.
    std::erase(gesture._touches, &touch);
    gesture._lastPosition = touch.position;
    Guarded([&] { gesture.Lift(touch, cancelled); });
}

}  // namespace dollhouse
