#pragma once

#include "world/camera/camera_follower.h"

namespace dollhouse {

class TransformGestureBase;

/// The child's hold on the view: a drag on the background scrolls it, a quick one flings it, a pinch zooms, and an
/// item held at a side of the screen makes it drift. It listens to the gestures of its own object.
class OrlOrthoCameraTransformer : public Component {
public:
    static void Describe(Class<OrlOrthoCameraTransformer>& type);

    /// The one that held items talk to.
    static Ref<OrlOrthoCameraTransformer> MainCamera();
    void SetCameraAsMain();

    /// How far the camera moved during the last frame.
    Vec3 DeltaPosition() const { return _deltaPosition; }
    /// Stops any fling or opening pan and sends the view to a world position.
    void LookAt(Vec3 position);

    /// To be called every frame by whatever holds an item. The first sender keeps the edge until it misses a frame.
    void ScreenEdgePositionHandler(Ref<Object> sender, Vec2 screenPosition);
    void TransformGestureHandler(Ref<TransformGestureBase> gesture);
    void ReleaseGestureHandler();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Shift(Vec3 step);

    Ref<OrthoCameraRelativeTarget> _cameraTarget;
    Ref<CameraOrthoFollower2D> _orthoCamera;
    float _moveFactor = 1;
    float _zoomSpeedFactor = 1;
    bool _setMainAtStart = false;
    float _maxSwipeTime = 0.5f;
    float _minDistanceToSwipe = 12;
    float _decelerateTime = 4;
    float _screenEdgeRatio = 0.1f;
    float _edgeSpeed = 0.3f;

    Vec3 _prevPosition;
    Vec3 _deltaPosition;
    bool _isGrabbed = false;
    float _swipeTime = 0;
    Vec3 _totalDelta;
    /// The latest step of the drag. A fling repeats it every frame while the tween wears it down to nothing.
    Vec3 _maxDelta;
    Tween _swipeTweener;
    bool _screenPositionReceive = false;
    Ref<Object> _screenPositionSender;
};

/// Marks an object and does nothing else.
class OrlOthroCameraTransformerSettings : public Component {};

}  // namespace dollhouse
