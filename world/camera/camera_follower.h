#pragma once

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace dollhouse {

class QvCharacterData;

struct ICamShaker {
    virtual ~ICamShaker() = default;
    virtual void SetShake(float shakePower) = 0;
    virtual void ShakeUpdater() = 0;
};

/// Makes a camera follow a target and zoom, keeping what it sees inside a bound. On the game's very first run it
/// pans across the floor.
class CameraOrthoFollower2D : public Component {
public:
    static void Describe(Class<CameraOrthoFollower2D>& type);

    /// A pan to a character has ended.
    static Event<Ref<QvCharacterData>>& OnMoveCameraCompleted();

    Ref<Transform> Target() const { return _target; }
    void SetTarget(Ref<Transform> target, bool fastTranslate);
    /// The distance covered by the last step.
    float CurrentCamSpeed() const { return _currentCamSpeed; }
    void ForceMoveCamera() { CameraMover(); }

    float CurrentZoom() const { return ActiveCamera->OrthographicSize(); }
    float TargetZoom() const { return _targetZoom; }
    void SetTargetZoom(float zoom) { _targetZoom = std::max(std::min(zoom, MaxZoom), MinZoom); }
    void SetZoomRange(float minzoom, float maxzoom);
    void CheckZoomRange();
    /// A turn of the scroll wheel: the view changes by that share of its size, so that a notch feels the same at
    /// any zoom. Nothing while the zoom is locked or a pan holds the camera.
    void ScrollZoom(float axis);

    const std::optional<Rect>& MoveBound() const { return _moveBound; }
    void SetMoveBound(std::optional<Rect> bound) { _moveBound = bound; }
    /// The nearest position from which the view lies inside the bound, which goes up and down with the camera's parent.
    Vec3 CameraBoundControl(Vec3 position) const;

    void SetCameraShaker(Ref<ICamShaker> shaker) { _cameraShaker = shaker; }
    void Shake(float power);

    /// The first run's pan.
    void MoveCamera();
    /// Cuts that pan short, for a child who has taken hold of the view.
    void StopIntro() { _intro.Kill(); }
    /// Stops following, pans to the character, and follows again from there.
    void CameraMovementToTarget(Ref<QvCharacterData> target);
    void SetMoveTarget() { _isMoveTarget = false; }

    Ref<Camera> ActiveCamera;
    float MinZoom = 0;
    float MaxZoom = 0;
    /// The wheel does not zoom.
    bool LockedZoom = false;
    /// While set, the follower leaves the camera alone.
    bool _isMoveTarget = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Initialize();
    void CameraMover();
    Tween PanTo(float x);

    Ref<ICamShaker> _cameraShaker;
    Ref<Transform> _target;
    Rect _cameraMoveBound;
    std::optional<Rect> _moveBound;
    float _targetZoom = 0;
    float _zoomSpeed = 1;
    bool _smoothZoom = false;
    float _camSpeed = 0;
    float _currentCamSpeed = 0;
    bool _allowHorizontalMove = true;
    bool _allowVerticalMove = true;
    float _durationMoveCam = 2;
    float _firstPositionOfCamera = -7;
    float _secondPositionOfCamera = 9;
    float _thirdPositionOfCamera = 0;
    Tween _intro;
};

/// What the camera follows and touches move. The camera starts on it.
class OrthoCameraRelativeTarget : public Component {
public:
    static void Describe(Class<OrthoCameraRelativeTarget>& type);

    /// Kept within the camera's bound.
    void SetTransformPosition(Vec3 position);

private:
    void Awake() override;

    Ref<CameraOrthoFollower2D> _camera;
};

}  // namespace dollhouse
