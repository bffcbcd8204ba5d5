#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_events.h"

namespace dollhouse {

/// The nearest object from this one upwards that has an enabled receiver of the kind.
template <class Receiver>
Ref<SceneObject> NearestReceiver(Ref<SceneObject> object) {
    for (Ref<Transform> at = object ? object->GetTransform() : nullptr; at; at = at->Parent()) {
        if (EnabledComponent<Receiver>(*at->GetObject())) return at->GetObject();
    }
    return {};
}

/// How far, in pixels, a finger moves before it drags rather than taps.
float DragThreshold();

/// Turns the fingers that come down on the canvases into press, click and drag notices.
class PointerRouter final : public PointerLayer {
public:
    bool Covers(Vec2 position) override;
    void OnPointer(const PointerEvent& event) override;
    void OnWheel(Vec2 position, float steps) override;
    void OnFrame() override;

private:
    struct Touch {
        PointerEventData event;
        Ref<SceneObject> held;
        Ref<SceneObject> clicked;
        Ref<SceneObject> dragged;
        bool dragging = false;
    };

    Touch* Find(int pointerId);
    void Press(int pointerId, Vec2 position);
    void Move(int pointerId, Vec2 position);
    bool MayDrag(const Touch& touch) const;
    void End(int pointerId, bool mayClick);

    std::vector<Touch> _touches;
    bool _pressedThisFrame = false;
};

}  // namespace dollhouse
