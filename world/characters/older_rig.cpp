/*
 * Poses the older rig: arms that follow a lifted point, a body that faces left or right, and legs
 * that stand or sit. A limb target stores an eased lift, which the body controller reads in Update
 * to rotate the arms. Direction and pose are kept apart, but both lead to PoseLegs because the
 * angle of seated legs depends on the two together. The drag mover feeds the direction in from its
 * steps.
 */
#include "world/characters/older_rig.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"

namespace dollhouse {

void QvCharacterLimbTarget::Describe(Class<QvCharacterLimbTarget>& type) {
    type.Field("_followSpeed", &QvCharacterLimbTarget::_followSpeed);
}

void QvCharacterLimbTarget::EaseTo(float lift) {
    // At the default speed of 2 and a frame of 0.02, the lift covers 4% of the remaining way: from
    // 0 towards 1 it gets to 0.04.
    _lift = Lerp(_lift, lift, Time::Delta() * _followSpeed);
}

void QvCharacterLimbTarget::SetTargetPos(Vec3 point) {
    // The lift is measured from this object's own height, which TargetPosition adds back.
    EaseTo(point.y - GetTransform()->Position().y);
    _incomingTarget = true;
}

void QvCharacterLimbTarget::LateUpdate() {
    // Without a new point since the last LateUpdate the lift sinks back to 0, so a reach must be
    // renewed every frame.
    if (!std::exchange(_incomingTarget, false)) EaseTo(0);
}

void QvCharacterBodyController::Describe(Class<QvCharacterBodyController>& type) {
    using Self = QvCharacterBodyController;
    type.Field("_charBody", &Self::_charBody)
        .Field("_lLeftHandPivot", &Self::_lLeftHandPivot)
        .Field("_rLeftHandPivot", &Self::_rLeftHandPivot)
        .Field("_lRightHandPivot", &Self::_lRightHandPivot)
        .Field("_rRightHandPivot", &Self::_rRightHandPivot)
        .Field("_lTailPivot", &Self::_lTailPivot)
        .Field("_rTailPivot", &Self::_rTailPivot)
        .Field("_lHandContainer", &Self::_lHandContainer)
        .Field("_rHandContainer", &Self::_rHandContainer)
        .Field("_lLegContainer", &Self::_lLegContainer)
        .Field("_rLegContainer", &Self::_rLegContainer)
        .Field("_leftHandTarget", &Self::_leftHandTarget)
        .Field("_rightHandTarget", &Self::_rightHandTarget)
        .Field("_angle", &Self::_angle)
        .Operation("TurnLeft", &Self::TurnLeft)
        .Operation("TurnRight", &Self::TurnRight)
        .Operation("SetSeatPose", &Self::SetSeatPose)
        .Operation("SetStayPose", &Self::SetStayPose);
}

void QvCharacterBodyController::Awake() {
    if (!_charBody) _charBody = GetComponent<QvCharacterBody>();
}

void QvCharacterBodyController::Update() {
    // The left arm gets a half turn and the right arm none: a target straight to the left leaves
    // the left arm unrotated, and one straight to the right does the same for the right arm. An
    // arm without a target keeps its rotation.
    if (_leftHandTarget)
        _lHandContainer->SetRotation(AngleTowards(_lHandContainer->Position(), _leftHandTarget->TargetPosition()) +
                                     180);
    if (_rightHandTarget)
        _rHandContainer->SetRotation(AngleTowards(_rHandContainer->Position(), _rightHandTarget->TargetPosition()));
}

void QvCharacterBodyController::Turn(CharacterDirection direction) {
    // The new direction is stored here, before PoseLegs reads it. The field starts as Left, so a
    // first turn to the left changes nothing and the parts have to be set up facing left.
    if (std::exchange(_direction, direction) == direction) return;
    const bool right = direction == CharacterDirection::Right;
    const QvCharacterBody& body = *_charBody;
    // Straight and bent leg pictures are both flipped, so the hidden one already faces the right
    // way when the pose changes. The arms are not flipped; they move to other pivots below.
    for (const auto& part : {body.Head, body.Torso, body.Tail, body.LeftLegNormal, body.LeftLegBend,
                             body.RightLegNormal, body.RightLegBend}) {
        part->SetFlipX(right);
    }
    const auto moveTo = [](Ref<Transform> part, Ref<Transform> pivot) {
        part->SetParent(pivot);
        // Zeroing the local position puts the part exactly on its new pivot, whatever offset it
        // had under the old one.
        part->SetLocalPosition({0, 0, 0});
    };
    moveTo(body.Tail->GetTransform(), right ? _rTailPivot : _lTailPivot);
    moveTo(_lHandContainer, right ? _rLeftHandPivot : _lLeftHandPivot);
    moveTo(_rHandContainer, right ? _rRightHandPivot : _lRightHandPivot);
    PoseLegs();
}

void QvCharacterBodyController::SetPose(Pose pose) {
    // Setting the current pose again does nothing, so leg pictures changed through BendLimb or
    // UnbendLimb are not reset by it.
    if (std::exchange(_pose, pose) == pose) return;
    ShowLimb(LimbIndex::LeftLeg, pose == Pose::Seat);
    ShowLimb(LimbIndex::RightLeg, pose == Pose::Seat);
    PoseLegs();
}

void QvCharacterBodyController::PoseLegs() {
    if (_pose == Pose::Stay) return SetLegsNormal();
    // With an angle of 30, seated legs turn to 30 when facing right and -30 when facing left;
    // standing legs are at 0 either way.
    _direction == CharacterDirection::Right ? SetLegsRight() : SetLegsLeft();
}

void QvCharacterBodyController::TurnLegs(float degrees) {
    _lLegContainer->SetLocalRotation(degrees);
    _rLegContainer->SetLocalRotation(degrees);
}

void QvCharacterBodyController::ShowLimb(LimbIndex index, bool bent) {
    const auto show = [bent](Ref<SpriteRenderer> straightPicture, Ref<SpriteRenderer> bentPicture) {
        // Switching both objects together leaves one picture of the limb showing, whichever was
        // active before.
        straightPicture->GetObject()->SetActive(!bent);
        bentPicture->GetObject()->SetActive(bent);
    };
    const QvCharacterBody& body = *_charBody;
    if (index == LimbIndex::LeftHand) show(body.LeftHandNormal, body.LeftHandBend);
    if (index == LimbIndex::RightHand) show(body.RightHandNormal, body.RightHandBend);
    if (index == LimbIndex::LeftLeg) show(body.LeftLegNormal, body.LeftLegBend);
    if (index == LimbIndex::RightLeg) show(body.RightLegNormal, body.RightLegBend);
}

void PropsCharacterMoveTController::Describe(Class<PropsCharacterMoveTController>& type) {
    type.Field("_characterController", &PropsCharacterMoveTController::_characterController);
}

void PropsCharacterMoveTController::Move(Ref<Object> sender, Vec3 offset) {
    PropsMoveTController::Move(sender, offset);
    // A step that yields no direction leaves the body facing as it was. Repeated steps the same
    // way cost little, as Turn returns early.
    if (const auto direction = DirectionOfStep(offset); direction && _characterController)
        _characterController->Turn(*direction);
}

}  // namespace dollhouse
