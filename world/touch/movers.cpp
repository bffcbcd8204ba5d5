#include "world/touch/movers.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"

namespace dollhouse {
namespace {

constexpr float Lift = 0.25f;
constexpr float TrailTime = 0.05f;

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
    _targetPosition = {transform->Position().x, transform->Position().y + Lift, GrabZ};
    transform->SetPosition(_targetPosition);
    transform->SetLocalScale({std::abs(transform->LocalScale().x), std::abs(transform->LocalScale().y)});
    Tweens::Scale(transform, GrabScale, ScaleTime).SetEase(Ease::OutBack);
    _tweenRotation = Tweens::Rotate(transform, 0, RotateTime).SetEase(Ease::InOutQuart);
    _tweenMove = Tweens::Move(transform, _targetPosition, TrailTime).SetEase(Ease::Linear).KeepAlive();
}

void PropsMoveTController::Move(Ref<Object>, Vec3 offset) {
    _targetPosition += offset;
}

void PropsMoveTController::LateUpdate() {
    _tweenMove.Retarget(_targetPosition);
}

void PropsMoveTController::Release() {
    const Ref<Transform> transform = GetTransform();
    // A quick child lets go before the item has caught up; it lands from where she meant it to be.
    if (_tweenMove.IsActive()) transform->SetPosition(_targetPosition);
    Tweens::Kill(transform);
    Tweens::Scale(transform, NormalScale, ScaleTime).SetEase(Ease::OutBack);
    transform->SetLocalRotation(0);
}

}  // namespace dollhouse
