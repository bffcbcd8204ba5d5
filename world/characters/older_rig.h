#pragma once

#include "world/characters/rig.h"

namespace dollhouse {

/// The point that an arm of the older rig aims at. Only its height follows the item reached for.
class QvCharacterLimbTarget : public Component {
public:
    static void Describe(Class<QvCharacterLimbTarget>& type);

    Vec3 TargetPosition() const { return GetTransform()->Position() + Vec3(0, _lift, 0); }
    /// Reaches for a world point during this frame.
    void SetTargetPos(Vec3 point);

private:
    void LateUpdate() override;
    void EaseTo(float lift);

    float _followSpeed = 2;
    float _lift = 0;
    bool _incomingTarget = false;
};

/// The older rig: it turns by flipping each picture and moving the tail and arms to other pivots.
class QvCharacterBodyController : public Component {
public:
    enum class Pose { Stay, Seat };
    enum class LimbIndex { LeftHand, RightHand, LeftLeg, RightLeg };
    friend EnumNames<LimbIndex> NamesOf(LimbIndex) {
        using enum LimbIndex;
        return {{"LeftHand", LeftHand}, {"RightHand", RightHand}, {"LeftLeg", LeftLeg}, {"RightLeg", RightLeg}};
    }

    static void Describe(Class<QvCharacterBodyController>& type);

    void Turn(CharacterDirection direction);
    void TurnLeft() { Turn(CharacterDirection::Left); }
    void TurnRight() { Turn(CharacterDirection::Right); }
    void SetSeatPose() { SetPose(Pose::Seat); }
    void SetStayPose() { SetPose(Pose::Stay); }
    void BendLimb(LimbIndex index) { ShowLimb(index, true); }
    void UnbendLimb(LimbIndex index) { ShowLimb(index, false); }
    void SetLegsNormal() { TurnLegs(0); }
    void SetLegsLeft() { TurnLegs(-_angle); }
    void SetLegsRight() { TurnLegs(_angle); }

private:
    void Awake() override;
    void Update() override;
    void SetPose(Pose pose);
    void ShowLimb(LimbIndex index, bool bent);
    void TurnLegs(float degrees);
    void PoseLegs();

    Ref<QvCharacterBody> _charBody;
    /// Where each part goes when the body faces left (l) or right (r).
    Ref<Transform> _lLeftHandPivot, _rLeftHandPivot, _lRightHandPivot, _rRightHandPivot, _lTailPivot, _rTailPivot;
    Ref<Transform> _lHandContainer, _rHandContainer, _lLegContainer, _rLegContainer;
    Ref<QvCharacterLimbTarget> _leftHandTarget, _rightHandTarget;
    float _angle = 0;
    CharacterDirection _direction = CharacterDirection::Left;
    Pose _pose = Pose::Stay;
};

/// The drag mover that turns a body of the older rig.
class PropsCharacterMoveTController : public PropsMoveTController {
public:
    static void Describe(Class<PropsCharacterMoveTController>& type);

    void Move(Ref<Object> sender, Vec3 offset) override;

private:
    Ref<QvCharacterBodyController> _characterController;
};

}  // namespace dollhouse
