#pragma once

#include <optional>

#include "world/characters/body_render.h"
#include "world/characters/limbs.h"
#include "world/touch/movers.h"

namespace dollhouse {

class QvPropsContainerCharacterHand;

enum class CharacterDirection { Left, Right };

/// The side that a step of a drag turns a character to, if it is long enough to turn it at all.
std::optional<CharacterDirection> DirectionOfStep(Vec3 offset);

/// A body that turns by being mirrored, with arms that reach and bend. The hands keep their sides of the screen, so
/// when it faces right each is served by the other limb. Any part may be missing.
class QvCharacterRig {
public:
    template <class T>
    static void DescribeRig(Class<T>& type) {
        using Self = QvCharacterRig;
        type.Field("_bodyRender", &Self::_bodyRender)
            .Field("_renderRoot", &Self::_renderRoot)
            .Field("_inverted", &Self::_inverted)
            .Field("_leftHand", &Self::_leftHand)
            .Field("_rightHand", &Self::_rightHand)
            .Field("_leftHandLimb", &Self::_leftHandLimb)
            .Field("_rightHandLimb", &Self::_rightHandLimb)
            .Field("_leftHandContainer", &Self::_leftHandContainer)
            .Field("_rightHandContainer", &Self::_rightHandContainer)
            .Operation("TurnLeft", &Self::TurnLeft)
            .Operation("TurnRight", &Self::TurnRight)
            .Operation("SetLeftHandPosition", &Self::SetLeftHandPosition)
            .Operation("SetRightHandPosition", &Self::SetRightHandPosition);
    }

    virtual ~QvCharacterRig() = default;

    CharacterDirection Direction() const { return _inverted ? CharacterDirection::Right : CharacterDirection::Left; }
    void TurnLeft() { Turn(CharacterDirection::Left); }
    void TurnRight() { Turn(CharacterDirection::Right); }
    /// A world point to reach for during this frame.
    void SetLeftHandPosition(Vec3 point) { (_inverted ? _rightHandLimb : _leftHandLimb)->SetPosision(point); }
    void SetRightHandPosition(Vec3 point) { (_inverted ? _leftHandLimb : _rightHandLimb)->SetPosision(point); }
    Ref<QvPropsContainerCharacterHand> LeftHandContainer() const { return _leftHandContainer; }
    Ref<QvPropsContainerCharacterHand> RightHandContainer() const { return _rightHandContainer; }
    /// The root of the drawn body, without what the character holds or wears.
    Ref<Transform> RenderRoot() const { return _renderRoot; }

protected:
    virtual void Turn(CharacterDirection direction);
    void TurnWith(Vec3 offset);
    /// Bends each arm whose hand holds something.
    void BendHands();

    Ref<QvCharacterBodyRender> _bodyRender;

private:
    Ref<Transform> _renderRoot;
    bool _inverted = false;
    Ref<QvCharacterHandsRotator> _leftHand, _rightHand;
    Ref<QvCharacterLimbTargetController> _leftHandLimb, _rightHandLimb;
    Ref<QvPropsContainerCharacterHand> _leftHandContainer, _rightHandContainer;
};

/// A drag mover that drives a rig itself, for a figure that is not one of the saved characters.
class QvCharacterController : public PropsMoveTController, public QvCharacterRig {
public:
    static void Describe(Class<QvCharacterController>& type);

    void Move(Ref<Object> sender, Vec3 offset) override;

private:
    void Update() override { BendHands(); }
};

}  // namespace dollhouse
