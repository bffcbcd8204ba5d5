/*
 * Aims an arm at a moving target point and keeps it right when the body is mirrored. The target
 * controller bounds and eases the point, the director rotates the arm towards its target, and the
 * rotator switches the director's side and the hook's target together.
 */
#include "world/characters/limbs.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"

namespace dollhouse {

float AngleTowards(Vec3 from, Vec3 to) {
    // From (0, 0), a target at (0, 2) gives 90 and one at (-1, 0) gives 180. Equal points give 0.
    return ToDegrees(std::atan2(to.y - from.y, to.x - from.x));
}

void QvCharacterLimbTargetController::Describe(Class<QvCharacterLimbTargetController>& type) {
    using Self = QvCharacterLimbTargetController;
    type.Field("_smoothSpeed", &Self::_smoothSpeed)
        .Field("_target", &Self::_target)
        .Field("_localMinMaxNormal", &Self::_localMinMaxNormal)
        .Field("_localMinMaxBend", &Self::_localMinMaxBend);
}

Vec3 QvCharacterLimbTargetController::BoundTargetPosition(Vec3 point) const {
    const Bounds& bounds = _isBended ? _localMinMaxBend : _localMinMaxNormal;
    const Vec2 local = GetTransform()->ToLocal(Vec2(point));
    // The bounds are local to this object, so they move and turn with it. With bounds -1, -2, 1, 2
    // a local point (3, -5) becomes (1, -2).
    return GetTransform()->ToWorld(
        Vec3(std::min(std::max(local.x, bounds[0]), bounds[2]), std::min(std::max(local.y, bounds[1]), bounds[3]), 0));
}

void QvCharacterLimbTargetController::StepTowards(Vec3 point) {
    if (!_target) return;
    const Vec3 bounded = BoundTargetPosition(point);
    const Vec3 current = _target->Position();
    if (Distance(current, bounded) < 0.001f) return;
    // With a speed of 5 and a frame of 0.02, y covers a tenth of the remaining way, while x and z
    // are set outright.
    _target->SetPosition({bounded.x, Lerp(current.y, bounded.y, _smoothSpeed * Time::Delta()), bounded.z});
}

void QvCharacterLimbTargetController::SetPosision(Vec3 point) {
    _incomingPosition = true;
    StepTowards(point);
}

void QvCharacterLimbTargetController::LateUpdate() {
    // Reading the flag also clears it, so the point must be given again every frame or the target
    // starts back to this object's own position, itself kept within the bounds.
    if (!std::exchange(_incomingPosition, false)) StepTowards(GetTransform()->Position());
}

void QvCharacterLimbDirector::Describe(Class<QvCharacterLimbDirector>& type) {
    type.Field("_target", &QvCharacterLimbDirector::_target).Field("_isLeft", &QvCharacterLimbDirector::_isLeft);
}

void QvCharacterLimbDirector::SetLeft(bool value) {
    // Updating at once on a change keeps the arm from showing the old side's angle until the next
    // Update.
    if (std::exchange(_isLeft, value) != value) Update();
}

void QvCharacterLimbDirector::Update() {
    // A picture that points left needs a half turn: for a target straight to the left, 180 + 180
    // is a full circle, so it stays unrotated.
    if (_target)
        GetTransform()->SetRotation(AngleTowards(GetTransform()->Position(), _target->Position()) +
                                    (_isLeft ? 180 : 0));
}

void QvCharacterHandsRotator::Describe(Class<QvCharacterHandsRotator>& type) {
    using Self = QvCharacterHandsRotator;
    type.Field("_director", &Self::_director)
        .Field("_directorLeft", &Self::_directorLeft)
        .Field("_hook", &Self::_hook)
        .Field("_hookLeftTarget", &Self::_hookLeftTarget)
        .Field("_hookRightTarget", &Self::_hookRightTarget);
}

void QvCharacterHandsRotator::Turn(bool directorLeft, Ref<Transform> hookTarget) {
    // The director and the hook are each optional. TurnRight passes the opposite of the side that
    // TurnLeft passes.
    if (_director) _director->SetLeft(directorLeft);
    if (_hook) _hook->SetTarget(hookTarget);
}

}  // namespace dollhouse
