#pragma once

#include <memory>
#include <vector>

#include "engine/input/gestures.h"
#include "engine/input/input.h"

namespace dollhouse {

/// Hands the fingers that land on the world to gestures.
///
/// A finger reaches the nearest collider under it that has an enabled gesture on its object or above it, and goes to
/// every gesture of the closest such object: a cup in a hand is taken, not the character who holds it. If that object
/// cannot be dragged (a light switch, a cupboard's door), the drag and its release go on to the closest object above
/// it that can, or else to the background. Each finger is routed by itself, so two hands can carry two things.
class GestureRouter final : public PointerLayer {
public:
    /// The object whose gestures a touch here would reach now; empty for the background and under the screens.
    static Ref<SceneObject> ObjectAt(Vec2 screen);

    bool Covers(Vec2) override { return true; }
    void OnPointer(const PointerEvent& event) override;
    void OnWheel(Vec2 position, float steps) override;
    void OnFrame() override { Follow(); }

private:
    struct Route {
        Touch touch;
        std::vector<Ref<Gesture>> gestures;
        bool ended = false;
    };

    void Begin(const PointerEvent& event);
    void End(Route& route, bool cancelled);
    void Follow();
    void DropDisabled(Route& route);
    static void Detach(Gesture& gesture, Touch& touch, bool cancelled);

    /// Shared because a gesture's handler may cancel every touch while they are being walked.
    std::vector<std::shared_ptr<Route>> _routes;
};

}  // namespace dollhouse
