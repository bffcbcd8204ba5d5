#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

/// Something on the screens that a tap would reach.
struct UiControl {
    /// Its object's name; for an object left with the plain name "Button" or "Toggle", its caption.
    std::string name;
    Vec2 screen;
    Ref<SceneObject> object;
};

/// The switch for touches on the canvases: while an event system is disabled, they take none. A scene works without
/// one. It also answers what lies under a screen point.
class EventSystem final : public Component {
public:
    /// The oldest enabled event system, if any.
    static Ref<EventSystem> Current();
    static bool IsSwitchedOff();

    /// The object of the topmost graphic that takes a touch at the point.
    static Ref<SceneObject> ObjectAt(Vec2 screenPoint);
    /// Whether a touch at the point would go to the screens rather than the world.
    static bool IsOverUi(Vec2 screenPoint);
    /// Every receiver of presses or clicks that would answer a tap now, with a point to tap.
    static std::vector<UiControl> Controls();

    /// The control last pressed, which is the one that gets typed text.
    static Ref<SceneObject> Selected();
    static void SetSelected(Ref<SceneObject> object);

protected:
    void Awake() override;
};

}  // namespace dollhouse
