#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

/// A finger on the world, in screen pixels.
struct Touch {
    int finger = 0;
    Vec2 start{0, 0};
    Vec2 position{0, 0};
    /// Where it was when the gestures last followed it.
    Vec2 previous{0, 0};
    double downAt = 0;
    /// It has gone further from its start than a resting finger wobbles.
    bool moving = false;
    /// It has become a long press or a pinch, so it is no tap and its every move counts.
    bool held = false;
};

/// Recognises something that fingers do on the colliders at or below its object; gesture_router.h says which
/// gestures get a finger. A gesture that is disabled loses its fingers.
class Gesture : public Component {
public:
    int FingerCount() const { return static_cast<int>(_touches.size()); }
    /// Where the oldest finger is, or was last.
    Vec2 ScreenPosition() const { return _touches.empty() ? _lastPosition : _touches.front()->position; }

protected:
    /// Oldest first.
    const std::vector<Touch*>& Touches() const { return _touches; }

private:
    friend class GestureRouter;

    /// At least once a frame while it has fingers.
    virtual void Follow() {}
    /// The finger is no longer among its touches.
    virtual void Lift(const Touch& /*touch*/, bool /*cancelled*/) {}

    std::vector<Touch*> _touches;
    Vec2 _lastPosition{0, 0};
};

/// A finger that lifts where it landed, however slowly, unless it became a long press.
class TapGesture : public Gesture {
public:
    static void Describe(Class<TapGesture>& type);

    Event<Ref<Gesture>> OnTapped;

private:
    void Lift(const Touch& touch, bool cancelled) override;
};

/// A finger that rests where it landed.
class LongPressGesture : public Gesture {
public:
    static void Describe(Class<LongPressGesture>& type);

    Event<Ref<Gesture>> OnLongPressed;

private:
    void Follow() override;

    float _seconds = 0.5f;
};

/// The last finger leaves, or the touch is cancelled: whatever was picked up is always let go.
class ReleaseGesture : public Gesture {
public:
    static void Describe(Class<ReleaseGesture>& type);

    Event<Ref<Gesture>> OnReleased;

private:
    void Lift(const Touch& touch, bool cancelled) override;
};

/// What the two dragging gestures share. They report steps and move nothing themselves. The first step covers
/// the whole way from where the finger landed, so that what is dragged stays under it.
class TransformGestureBase : public Gesture {
public:
    static void Describe(Class<TransformGestureBase>& type);

    /// These describe the step that is being reported.
    bool HasTranslation() const { return _deltaPosition != Vec3(0, 0, 0); }
    bool HasScaling() const { return _deltaScale != 1; }
    Vec3 DeltaPosition() const { return _deltaPosition; }
    /// A ratio; above 1 when the fingers spread.
    float DeltaScale() const { return _deltaScale; }

    Event<Ref<TransformGestureBase>> OnTransformed;

protected:
    void Report(Vec2 step, float scale);

private:
    Vec3 _deltaPosition{0, 0, 0};
    float _deltaScale = 1;
};

/// A drag by the oldest finger, in world units. Only the finger's own motion counts, not the camera's.
class TransformGesture : public TransformGestureBase {
private:
    void Follow() override;
};

/// A drag and a pinch, in pixels; the wheel pinches too. It is the background: it needs no collider, and gets
/// the drags that nothing in the world takes.
class ScreenTransformGesture : public TransformGestureBase {
public:
    /// The one enabled last, if any.
    static Ref<ScreenTransformGesture> Background();

    void TurnWheel(float steps);
    /// While a turn of the wheel is reported, its scroll axis: a tenth for each notch away from the user. Else 0.
    float ScrollAxis() const { return _scrollAxis; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow() override;

    float _scrollAxis = 0;
};

}  // namespace dollhouse
