/*
 * Turns touches, the wheel and items held at a screen side into camera movement. Scrolling never
 * moves the camera itself: drags, flings and edge drift go through Shift, which moves the target,
 * while zoom goes straight to the follower. The first drag event takes hold, later ones shift, and
 * the release may start a fling before it clears the hold. Update measures how far the camera went
 * in the frame, and that figure sets how long a fling lasts.
 */
#include "world/camera/camera_transformer.h"

#include "engine/assets/class.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/tween/tweens.h"

namespace dollhouse {
namespace {

/// World units for a drag across the whole screen, at a gain of 1.
constexpr float ScreenWidthInUnits = 12.5f;

// Whichever object called SetCameraAsMain last.
constinit RunLocal<Ref<OrlOrthoCameraTransformer>> mainCamera;

}  // namespace

void OrlOrthoCameraTransformer::Describe(Class<OrlOrthoCameraTransformer>& type) {
    using Self = OrlOrthoCameraTransformer;
    type.Field("_cameraTarget", &Self::_cameraTarget)
        .Field("_orthoCamera", &Self::_orthoCamera)
        .Field("_moveFactor", &Self::_moveFactor)
        .Field("_zoomSpeedFactor", &Self::_zoomSpeedFactor)
        .Field("_setMainAtStart", &Self::_setMainAtStart)
        .Field("_maxSwipeTime", &Self::_maxSwipeTime)
        .Field("_minDistanceToSwipe", &Self::_minDistanceToSwipe)
        .Field("_decelerateTime", &Self::_decelerateTime)
        .Field("_screenEdgeRatio", &Self::_screenEdgeRatio)
        .Field("_edgeSpeed", &Self::_edgeSpeed)
        .Operation("SetCameraAsMain", &Self::SetCameraAsMain);
}

Ref<OrlOrthoCameraTransformer> OrlOrthoCameraTransformer::MainCamera() {
    return *mainCamera;
}
void OrlOrthoCameraTransformer::SetCameraAsMain() {
    *mainCamera = this;
}

void OrlOrthoCameraTransformer::Awake() {
    // Otherwise the first Update would measure its step from the field's initial value, not from
    // where the camera stands.
    _prevPosition = _orthoCamera->GetTransform()->Position();
    if (_setMainAtStart) SetCameraAsMain();
}

void OrlOrthoCameraTransformer::OnEnable() {
    if (const auto drag = GetComponent<ScreenTransformGesture>())
        drag->OnTransformed.Add(this, &OrlOrthoCameraTransformer::TransformGestureHandler);
    if (const auto release = GetComponent<ReleaseGesture>())
        release->OnReleased.Add(this, &OrlOrthoCameraTransformer::ReleaseGestureHandler);
}

void OrlOrthoCameraTransformer::OnDisable() {
    if (const auto drag = GetComponent<ScreenTransformGesture>()) drag->OnTransformed.RemoveAll(this);
    if (const auto release = GetComponent<ReleaseGesture>()) release->OnReleased.RemoveAll(this);
}

void OrlOrthoCameraTransformer::Shift(Vec3 step) {
    // Subtracted, because the view goes against the finger: a step of 1 to the right moves the
    // target 1 to the left, and the scene seems to stick to the touch.
    _cameraTarget->SetTransformPosition(_cameraTarget->GetTransform()->Position() - step);
}

void OrlOrthoCameraTransformer::LookAt(Vec3 position) {
    // The pan and the fling would both go on moving the view after it was sent elsewhere.
    _orthoCamera->StopIntro();
    _swipeTweener.Kill();
    _cameraTarget->SetTransformPosition(position);
}

void OrlOrthoCameraTransformer::TransformGestureHandler(Ref<TransformGestureBase> gesture) {
    // The wheel comes as a pinch without fingers, but zooms by its own rule.
    if (gesture->FingerCount() == 0) {
        if (const auto screen = gesture.As<ScreenTransformGesture>()) _orthoCamera->ScrollZoom(screen->ScrollAxis());
    } else if (gesture->HasScaling()) {
        // A scale of 1.1 at a factor of 1 takes 0.1 off the target zoom, so spreading the fingers
        // shows less of the world. SetTargetZoom keeps the result in range.
        _orthoCamera->SetTargetZoom(_orthoCamera->TargetZoom() - (gesture->DeltaScale() - 1) * _zoomSpeedFactor);
    }
    if (!gesture->HasTranslation()) return;
    if (!std::exchange(_isGrabbed, true)) {
        // The target may be ahead of the camera. Bringing it back to where the camera is stops the
        // view under the finger; this first event's own movement is dropped.
        LookAt(_orthoCamera->GetTransform()->Position());
        _totalDelta = _maxDelta = {0, 0, 0};
        return;
    }
    // On a screen 1000 pixels wide, a drag of 80 pixels gives 80 * 12.5 / 1000 = 1 unit at a
    // factor of 1.
    _maxDelta = gesture->DeltaPosition() * (ScreenWidthInUnits / Screen::Size().x * _moveFactor);
    _totalDelta += _maxDelta;
    Shift(_maxDelta);
}

void OrlOrthoCameraTransformer::ReleaseGestureHandler() {
    // The total is a sum of steps, so a drag that goes out and comes back counts as short, however
    // far the finger went.
    if (_isGrabbed && _swipeTime <= _maxSwipeTime && Length(Vec2(_totalDelta)) > _minDistanceToSwipe) {
        // Starts from the last drag step and shrinks it to zero. With a last camera movement of 2
        // units and a _decelerateTime of 4 it lasts half a second; the lower limit keeps the
        // divisor above zero.
        _swipeTweener = Tweens::Value<Vec3>(
            this, [this] { return _maxDelta; }, [this](Vec3 step) { Shift(step); }, Vec3(0, 0, 0),
            Length(Vec2(_deltaPosition)) / std::max(_decelerateTime, 0.01f));
    }
    _isGrabbed = false;
    _swipeTime = 0;
}

void OrlOrthoCameraTransformer::Update() {
    const Vec3 position = _orthoCamera->GetTransform()->Position();
    _deltaPosition = position - std::exchange(_prevPosition, position);
    if (_isGrabbed) _swipeTime += Time::Delta();
    // A frame without an accepted edge step, whether the item left the zone or the view was
    // grabbed, frees the edge for another sender.
    if (!std::exchange(_screenPositionReceive, false)) _screenPositionSender = nullptr;
}

void OrlOrthoCameraTransformer::ScreenEdgePositionHandler(Ref<Object> sender, Vec2 screenPosition) {
    const float width = Screen::Size().x;
    const float zone = width * _screenEdgeRatio;
    // The mouse can be dragged out of the window, which is no further than its edge.
    const float x = std::clamp(screenPosition.x, 0.0f, width);
    // Positive at the left, negative at the right. With a width of 1000 and a zone of 100, an x of
    // 25 gives 75 and an x of 975 gives -75. A zone of zero gives 0, so the division below is not
    // reached.
    const float depth = x < zone ? zone - x : x > width - zone ? width - zone - x : 0;
    if (depth == 0) return;
    if (!_screenPositionSender) _screenPositionSender = sender;
    if (_screenPositionSender != sender || _isGrabbed) return;
    Shift({depth * _edgeSpeed / zone, 0, 0});
    _screenPositionReceive = true;
}

}  // namespace dollhouse
