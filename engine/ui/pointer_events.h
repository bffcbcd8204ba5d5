#pragma once

#include "engine/scene/component.h"

namespace dollhouse {

/// One finger on the screens. Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the last notice.
    Vec2 delta;
    /// The object whose graphic the finger came down on.
    Ref<SceneObject> pressed;
};

// A component receives notices by implementing these. Each kind goes to the nearest object, from the touched graphic
// upwards, with an enabled receiver of that kind, and there to every such receiver.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
    /// The finger lifted, anywhere, or began to drag something else.
    virtual void OnPointerUp(const PointerEventData&) {}
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// The finger came down and lifted on this receiver, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// A receiver is dragged by one finger at a time.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    /// Notches of the wheel; positive is away from the user.
    virtual void OnScroll(float notches) = 0;
};

}  // namespace dollhouse
