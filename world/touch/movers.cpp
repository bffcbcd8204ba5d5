#include "world/touch/movers.h"

#include "engine/assets/class.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "world/props/props_data.h"

namespace dollhouse {
namespace {

constexpr float Lift = 0.25f;
constexpr float TrailTime = 0.05f;
/// Degrees from upright beyond which an item is taken as lying or leaning.
constexpr float Turned = 0.5f;
/// How far beyond its bound rectangle a finger holds a thing: by the ears, the tail or an arm.
constexpr float Reach = 1;

Vec2 Turn(Vec2 point, float degrees) {
    const float c = std::cos(ToRadians(degrees));
    const float s = std::sin(ToRadians(degrees));
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

}  // namespace

void PropsMoveTController::Describe(Class<PropsMoveTController>& type) {
    type.Operation("Grab", &PropsMoveTController::Grab)
        .Operation("Move", &PropsMoveTController::Move)
        .Operation("Release", &PropsMoveTController::Release);
}

void PropsMoveTController::Grab() {
    const Ref<Transform> transform = GetTransform();
    Tweens::Kill(transform);
    // A finger that was already on it when it fell into a bin: the cut-short fall has ended it.
    if (!transform) return;
    _grip.reset();
    _targetPosition = {transform->Position().x, transform->Position().y + Lift, GrabZ};
    // One taken lying down, from a bed or a seat, turns upright about the point the finger holds, not about its feet.
    const auto finger = GetComponent<TransformGesture>();
    if (std::abs(std::remainder(transform->Rotation(), 360.0f)) > Turned && finger && finger->FingerCount() > 0 &&
        Camera::Main()) {
        const Vec2 held = Camera::Main()->ScreenToWorld(finger->ScreenPosition());
        _grip = transform->ToLocal(held);
        // The view may have moved under a finger at rest, which then holds the point of it nearest the finger.
        if (const auto thing = GetComponent<QvPropsData>()) {
            const Rect bound = thing->BoundRect();
            _grip = Vec2(std::clamp(_grip->x, bound.Min().x - Reach, bound.Max().x + Reach),
                         std::clamp(_grip->y, bound.Min().y - Reach, bound.Max().y + Reach));
        }
        _gripShift = GripShift();
        _targetPosition = {held.x, held.y + Lift, GrabZ};
    }
    transform->SetPosition(Trailed());
    transform->SetLocalScale({std::abs(transform->LocalScale().x), std::abs(transform->LocalScale().y)});
    Tweens::Scale(transform, GrabScale, ScaleTime).SetEase(Ease::OutBack);
    _tweenRotation = Tweens::Rotate(transform, 0, RotateTime).SetEase(Ease::InOutQuart);
    _tweenMove = Tweens::Move(transform, Trailed(), TrailTime).SetEase(Ease::Linear).KeepAlive();
}

Vec2 PropsMoveTController::GripShift() const {
    const Ref<Transform> transform = GetTransform();
    return _grip ? Turn(*_grip * transform->WorldScale(), transform->Rotation()) : Vec2(0, 0);
}

Vec3 PropsMoveTController::Trailed() const {
    return _targetPosition - Vec3(GripShift(), 0);
}

void PropsMoveTController::Move(Ref<Object>, Vec3 offset) {
    _targetPosition += offset;
}

void PropsMoveTController::LateUpdate() {
    // While it turns upright and grows, the grip stays where it was this frame; only the finger's moves trail.
    if (_grip) {
        const Vec2 shift = GripShift();
        GetTransform()->SetPosition(GetTransform()->Position() + Vec3(std::exchange(_gripShift, shift) - shift, 0));
    }
    _tweenMove.Retarget(Trailed());
}

void PropsMoveTController::Release() {
    const Ref<Transform> transform = GetTransform();
    // A quick child lets go before the item has caught up; it lands from where she meant it to be.
    transform->SetLocalRotation(0);
    if (_tweenMove.IsActive()) transform->SetPosition(Trailed());
    _grip.reset();
    Tweens::Kill(transform);
    Tweens::Scale(transform, NormalScale, ScaleTime).SetEase(Ease::OutBack);
}

}  // namespace dollhouse
