#pragma once

#include <optional>

#include "engine/input/gestures.h"
#include "world/touch/event_args.h"

namespace dollhouse {

/// Turns the gestures on a draggable object into the four events that its data wires: grab, move, release and tap.
/// While the object is held it keeps pace with the camera, and scrolls the view at the screen's edges.
class OrlPropsAdaptor : public Component {
public:
    using Sender = SenderEvent;
    using Vector3Sender = Event<Ref<Object>, Vec3>;

    static void Describe(Class<OrlPropsAdaptor>& type);

    /// Listens to the gestures of its own object; calling it again changes nothing.
    void InitializeComponent();
    Ref<TransformGesture> GTransform() const { return GetComponent<TransformGesture>(); }
    Ref<ReleaseGesture> GRelease() const { return GetComponent<ReleaseGesture>(); }
    Ref<LongPressGesture> GLongPress() const { return GetComponent<LongPressGesture>(); }
    bool IsGrabbed() const { return _isGrabbed; }

    /// A dispenser drives the item it has just made through these two.
    void TransformGestureHandler(Ref<TransformGestureBase> gesture);
    void ReleaseGestureHandler();
    void LongPressHandler(Ref<Gesture> gesture);
    void TapHandler(Ref<Gesture> gesture);

    Sender OnGrab;
    Sender OnRelease;
    Sender OnTap;
    Vector3Sender OnSetPositionOffset;

private:
    void OnEnable() override { InitializeComponent(); }
    void OnDisable() override { StopListening(); }
    void OnApplicationPause(bool paused) override;
    void Update() override;
    void StopListening();
    /// How far the view has carried the world point under the finger since the last frame, by scrolling or zooming.
    Vec3 FollowView();

    /// Where the camera stood and how high a stretch of the world it showed.
    struct View {
        Vec2 position;
        float size = 0;
    };

    bool _ignoreEdgeDetector = false;
    bool _isGrabbed = false;
    /// The gesture whose finger holds the object.
    Ref<Gesture> _holder;
    /// As it was at the last frame that the object was held.
    std::optional<View> _view;
};

/// Reports taps and long presses.
class OrlPropsToucher : public Component {
public:
    static void Describe(Class<OrlPropsToucher>& type);

    SenderEvent OnTapped;
    SenderEvent OnLongPressed;

private:
    void Awake() override;
    void Report(const SenderEvent& event);
};

/// Reports taps.
class ClickHandler : public Component {
public:
    static void Describe(Class<ClickHandler>& type);

    Event<> OnTap;

private:
    void Awake() override;
};

}  // namespace dollhouse
