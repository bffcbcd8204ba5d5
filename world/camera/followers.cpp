/*
 * Three small components that set their own transform from a target's each frame, and do nothing
 * while they have none. One closes in on the target by degrees, one adds a share of its position
 * to a fixed start, and one copies position and rotation outright.
 */
#include "world/camera/followers.h"

#include <glm/geometric.hpp>

#include "engine/assets/class.h"
#include "engine/core/time.h"

namespace dollhouse {
namespace {

/// Turns the direction and blends the length; a straight line where the arc has no plane.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // A zero vector has no direction, so it gets an angle of 0 and the straight line. Rounding can
    // push the cosine just past 1, where acos would give NaN.
    const float lengths = Length(from) * Length(to);
    const float angle = lengths > 0 ? std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) : 0;
    // The sine is near zero for parallel and for opposite vectors alike, and it is a divisor
    // below.
    if (std::sin(angle) < 0.001f) return Lerp(from, to, t);
    const Vec3 direction =
        (from / Length(from) * std::sin((1 - t) * angle) + to / Length(to) * std::sin(t * angle)) / std::sin(angle);
    return direction * Lerp(Length(from), Length(to), t);
}

}  // namespace

void SimpleCameraOrthoFollower::Describe(Class<SimpleCameraOrthoFollower>& type) {
    type.Field("_target", &SimpleCameraOrthoFollower::_target)
        .Field("_followSpeed", &SimpleCameraOrthoFollower::_followSpeed);
}

void SimpleCameraOrthoFollower::Update() {
    if (!_target) return;
    const Vec3 from = GetTransform()->Position();
    // At a speed of 2, a frame of 0.1 seconds covers a fifth of the way. The clamp stops a long
    // frame from overshooting.
    GetTransform()->SetPosition(
        Slerp(from, {Vec2(_target->Position()), from.z}, Clamp01(_followSpeed * Time::Delta())));
}

void SimpleParalaxController::Describe(Class<SimpleParalaxController>& type) {
    type.Field("_target", &SimpleParalaxController::_target)
        .Field("_moveSpeedScale", &SimpleParalaxController::_moveSpeedScale);
}

void SimpleParalaxController::LateUpdate() {
    // Uses the target's position, not its movement since the start: at a scale of 0.1, a target at
    // x = 20 puts this 2 units right of its start.
    if (_target) GetTransform()->SetPosition(_startPos + _target->Position() * _moveSpeedScale);
}

void TransformFollower::Describe(Class<TransformFollower>& type) {
    type.Field("_target", &TransformFollower::_target).Operation("SetTarget", &TransformFollower::SetTarget);
}

void TransformFollower::SetTarget(Ref<Transform> target) {
    // A new target is taken up at once rather than at the next LateUpdate; setting the same one
    // again does nothing.
    if (std::exchange(_target, target) != target) LateUpdate();
}

void TransformFollower::LateUpdate() {
    if (!_target) return;
    GetTransform()->SetPosition(_target->Position());
    GetTransform()->SetRotation(_target->Rotation());
}

}  // namespace dollhouse
