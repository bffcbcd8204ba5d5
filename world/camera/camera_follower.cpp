/*
 * Moves and zooms an orthographic camera within a bound. Each update first steps the zoom, then
 * eases the camera towards its target, as the limits of its position depend on the zoom. Two
 * tweened moves stand beside this: an intro for the first run, and a pan to a character that
 * suspends the updates until it ends. The component at the end serves as the target being followed
 * and holds itself to the same bound.
 */
#include "world/camera/camera_follower.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "world/characters/character_data.h"

namespace dollhouse {
namespace {

// Holds 0 until the intro has been started once.
constexpr std::string_view FirstRunKey = "FirstRunOfGame";
constexpr Rect DefaultBound{-1000, 0, 2000, 35};

constinit RunLocal<Event<Ref<QvCharacterData>>> onMoveCameraCompleted;

// Keeps a view inside a stretch: from -10 with length 20, a half view of 4 allows centres from -6
// to 6. A view as wide as the stretch or wider is centred on it, here at 0.
float KeepInside(float centre, float halfView, float low, float length) {
    return length <= 2 * halfView ? low + length / 2
                                  : std::min(std::max(centre, low + halfView), low + length - halfView);
}

}  // namespace

void CameraOrthoFollower2D::Describe(Class<CameraOrthoFollower2D>& type) {
    using Self = CameraOrthoFollower2D;
    type.Field("ActiveCamera", &Self::ActiveCamera)
        .Field("_target", &Self::_target)
        .Field("_cameraMoveBound", &Self::_cameraMoveBound)
        .Field("MinZoom", &Self::MinZoom)
        .Field("MaxZoom", &Self::MaxZoom)
        .Field("_zoomSpeed", &Self::_zoomSpeed)
        .Field("_smoothZoom", &Self::_smoothZoom)
        .Field("_camSpeed", &Self::_camSpeed)
        .Field("LockedZoom", &Self::LockedZoom)
        .Field("_allowHorizontalMove", &Self::_allowHorizontalMove)
        .Field("_allowVerticalMove", &Self::_allowVerticalMove)
        .Field("_durationMoveCam", &Self::_durationMoveCam)
        .Field("_firstPositionOfCamera", &Self::_firstPositionOfCamera)
        .Field("_secondPositionOfCamera", &Self::_secondPositionOfCamera)
        .Field("_thirdPositionOfCamera", &Self::_thirdPositionOfCamera)
        .Operation("SetTargetZoom", &Self::SetTargetZoom)
        .Operation("Shake", &Self::Shake)
        .Operation("SetMoveTarget", &Self::SetMoveTarget);
}

Event<Ref<QvCharacterData>>& CameraOrthoFollower2D::OnMoveCameraCompleted() {
    return *onMoveCameraCompleted;
}

void CameraOrthoFollower2D::Awake() {
    if (!ActiveCamera) ActiveCamera = GetComponent<Camera>();
    Initialize();
}

void CameraOrthoFollower2D::Start() {
    if (Prefs::GetInt(FirstRunKey) == 0) MoveCamera();
}

void CameraOrthoFollower2D::Initialize() {
    // Takes the present size as the target, so that the zoom doesn't drift at the start.
    if (ActiveCamera) SetTargetZoom(CurrentZoom());
    CheckZoomRange();
    // A bound without width or height counts as not set.
    _moveBound = _cameraMoveBound.width != 0 && _cameraMoveBound.height != 0 ? _cameraMoveBound : DefaultBound;
}

void CameraOrthoFollower2D::SetZoomRange(float minzoom, float maxzoom) {
    MinZoom = minzoom;
    MaxZoom = maxzoom;
    CheckZoomRange();
}

void CameraOrthoFollower2D::ScrollZoom(float axis) {
    // Kept in range by the next step, as any target is.
    if (!LockedZoom && !_isMoveTarget && ActiveCamera) _targetZoom -= axis * CurrentZoom();
}

void CameraOrthoFollower2D::CheckZoomRange() {
    // The minimum is mended first, since the maximum is measured against it: 0 and 0.5 become 1
    // and 1.
    if (MinZoom <= 0) MinZoom = 1;
    MaxZoom = std::max(MaxZoom, MinZoom);
}

void CameraOrthoFollower2D::SetTarget(Ref<Transform> target, bool fastTranslate) {
    _target = target;
    // Jumps in the plane only; the camera keeps its own depth. A null target just ends the
    // following.
    if (fastTranslate && target) GetTransform()->SetPosition({Vec2(target->Position()), GetTransform()->Depth()});
}

void CameraOrthoFollower2D::Shake(float power) {
    if (_cameraShaker) _cameraShaker->SetShake(power);
}

Vec3 CameraOrthoFollower2D::CameraBoundControl(Vec3 position) const {
    if (!_moveBound || !ActiveCamera) return position;
    const Ref<Transform> root = GetTransform()->Parent();
    // The bound's height is counted from the parent, if there is one.
    const float bottom = _moveBound->y + (root ? root->Position().y : 0);
    // The orthographic size is half the view's height, and times the aspect half its width. With
    // size 5, aspect 2, no parent and the default bound, x stays within -990 and 990 and y within
    // 5 and 30.
    return {KeepInside(position.x, ActiveCamera->Aspect() * CurrentZoom(), _moveBound->x, _moveBound->width),
            KeepInside(position.y, CurrentZoom(), bottom, _moveBound->height), position.z};
}

void CameraOrthoFollower2D::Update() {
    // During a pan the tween alone moves the camera, and the zoom stands still too.
    if (!ActiveCamera || _isMoveTarget) return;
    if (_cameraShaker) _cameraShaker->ShakeUpdater();
    SetTargetZoom(_targetZoom);
    const float step = _zoomSpeed * Time::Delta();
    // Smooth zoom covers a share of what is left, plain zoom a fixed amount. From 10 towards 5
    // with a step of 0.04 they reach 9.8 and 9.96.
    ActiveCamera->SetOrthographicSize(_smoothZoom ? Lerp(CurrentZoom(), _targetZoom, step)
                                                  : MoveTowards(CurrentZoom(), _targetZoom, step));
    CameraMover();
}

void CameraOrthoFollower2D::CameraMover() {
    if (!_target) return;
    const Vec3 from = GetTransform()->Position();
    // The last hair's breadth is skipped, so that a view at rest really stands still.
    const bool arrived = Distance(Vec2(from), Vec2(_target->Position())) < 0.001f;
    const Vec3 eased = Lerp(from, _target->Position(), arrived ? 1 : _camSpeed * Time::Delta());
    // The bound is applied after the easing, so a target outside it can't draw the view past the
    // edge. A locked axis keeps its place unless the bound moves it, and the depth never follows
    // the target.
    const Vec3 to =
        CameraBoundControl({_allowHorizontalMove ? eased.x : from.x, _allowVerticalMove ? eased.y : from.y, from.z});
    // The distance really covered in this update, after the bound, and not a speed per second.
    _currentCamSpeed = Distance(from, to);
    GetTransform()->SetPosition(to);
}

Tween CameraOrthoFollower2D::PanTo(float x) {
    return Tweens::LocalMoveX(GetTransform(), CameraBoundControl({x, 0, 0}).x, _durationMoveCam)
        .SetEase(Ease::InOutSine);
}

void CameraOrthoFollower2D::MoveCamera() {
    // Noted at the start, so an intro that is cut short isn't played again.
    Prefs::SetInt(FirstRunKey, 1);
    const Ref<Transform> camera = GetTransform();
    // Reads the other two axes at each call, so changes made to them during the intro survive. The
    // camera is captured by value because the tweens outlast this method.
    const auto setX = [camera](float x) {
        camera->SetLocalPosition({x, camera->LocalPosition().y, camera->LocalPosition().z});
    };
    const auto leg = [&](float from, float to) {
        return Tweens::Value<float>(
                   camera, [from] { return from; }, setX, to, _durationMoveCam)
            .SetEase(Ease::InOutSine);
    };
    // The view jumps to the second position at once, then glides to the first and on to the third.
    setX(_secondPositionOfCamera);
    _intro = Tweens::MakeSequence(camera)
                 .Append(leg(_secondPositionOfCamera, _firstPositionOfCamera))
                 .Append(leg(_firstPositionOfCamera, _thirdPositionOfCamera));
}

void CameraOrthoFollower2D::CameraMovementToTarget(Ref<QvCharacterData> target) {
    // The intro drives the same x and would fight the pan.
    StopIntro();
    _isMoveTarget = true;
    // Copied now, so a character that walks on during the pan doesn't change where it ends.
    const Vec3 destination = target->GetTransform()->Position();
    PanTo(destination.x).OnComplete({this, [this, target, destination] {
                                         Log::Error("complete");
                                         // The follow target is brought to where the pan ended, or
                                         // the next update would pull the view back. The flag
                                         // falls before the event, so listeners find the camera
                                         // following again.
                                         if (_target) _target->SetPosition(CameraBoundControl(destination));
                                         _isMoveTarget = false;
                                         OnMoveCameraCompleted().Raise(target);
                                     }});
}

void OrthoCameraRelativeTarget::Describe(Class<OrthoCameraRelativeTarget>& type) {
    type.Field("_camera", &OrthoCameraRelativeTarget::_camera)
        .Operation("SetTransformPosition", &OrthoCameraRelativeTarget::SetTransformPosition);
}

void OrthoCameraRelativeTarget::Awake() {
    // Asks for the jump, so the camera starts on this object instead of easing towards it.
    if (_camera) _camera->SetTarget(GetTransform(), true);
}

void OrthoCameraRelativeTarget::SetTransformPosition(Vec3 position) {
    // Limiting the target as well keeps it from running ahead of the camera beyond the edge, where
    // a move back would at first show nothing.
    if (_camera) GetTransform()->SetPosition(_camera->CameraBoundControl(position));
}

}  // namespace dollhouse
