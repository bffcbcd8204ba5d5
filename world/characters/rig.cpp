/*
 * Turns a figure by mirroring its drawn root and tells each arm whether its hand holds something.
 * A drag step reaches Turn through TurnWith, and _inverted, set there, decides which limb serves
 * which container in BendHands.
 */
#include "world/characters/rig.h"

#include "engine/assets/class.h"
#include "world/characters/hands.h"

namespace dollhouse {
namespace {

constexpr float FlipOffset = 0.15f;

}  // namespace

std::optional<CharacterDirection> DirectionOfStep(Vec3 offset) {
    // Only x counts: a step of -0.2 turns left, while one of 0.1 is too short and leaves the
    // direction as it was.
    if (std::abs(offset.x) < FlipOffset) return std::nullopt;
    return offset.x < 0 ? CharacterDirection::Left : CharacterDirection::Right;
}

void QvCharacterRig::TurnWith(Vec3 offset) {
    if (const auto direction = DirectionOfStep(offset)) Turn(*direction);
}

void QvCharacterRig::Turn(CharacterDirection direction) {
    _inverted = direction == CharacterDirection::Right;
    if (_renderRoot) {
        const Vec2 scale = _renderRoot->LocalScale();
        // The absolute value lets a turn to the same side be repeated: 1.2 becomes -1.2 facing
        // right and stays so.
        _renderRoot->SetLocalScale({std::abs(scale.x) * (_inverted ? -1 : 1), scale.y});
    }
    for (const Ref<QvCharacterHandsRotator>& hand : {_leftHand, _rightHand}) {
        if (hand) _inverted ? hand->TurnRight() : hand->TurnLeft();
    }
}

void QvCharacterRig::BendHands() {
    if (!_leftHandContainer || !_rightHandContainer) return;
    // Here left and right name limbs, not containers: facing right, an item in _rightHandContainer
    // bends the left limb.
    const bool left = (_inverted ? _rightHandContainer : _leftHandContainer)->Contain();
    const bool right = (_inverted ? _leftHandContainer : _rightHandContainer)->Contain();
    _bodyRender->SetBendLeftHand(left);
    _bodyRender->SetBendRightHand(right);
    _leftHandLimb->SetBended(left);
    _rightHandLimb->SetBended(right);
}

void QvCharacterController::Describe(Class<QvCharacterController>& type) {
    DescribeRig(type);
}

void QvCharacterController::Move(Ref<Object> sender, Vec3 offset) {
    TurnWith(offset);
    PropsMoveTController::Move(sender, offset);
}

}  // namespace dollhouse
