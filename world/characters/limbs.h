#pragma once

#include <array>

#include "world/camera/followers.h"

namespace dollhouse {

/// Moves the point that an arm aims at: to whatever the hand reaches for, within bounds, and else back to rest.
/// The point jumps sideways and eases up and down.
class QvCharacterLimbTargetController : public Component {
public:
    static void Describe(Class<QvCharacterLimbTargetController>& type);

    /// A hand that holds something has other bounds.
    bool IsBended() const { return _isBended; }
    void SetBended(bool bended) { _isBended = bended; }
    /// Reaches for a world point during this frame.
    void SetPosision(Vec3 point);
    Vec3 BoundTargetPosition(Vec3 point) const;

private:
    /// Least x, least y, greatest x, greatest y.
    using Bounds = std::array<float, 4>;

    void LateUpdate() override;
    void StepTowards(Vec3 point);

    float _smoothSpeed = 0;
    Ref<Transform> _target;
    Bounds _localMinMaxNormal{};
    Bounds _localMinMaxBend{};
    bool _isBended = false;
    bool _incomingPosition = false;
};

/// Turns an arm to point at its target.
class QvCharacterLimbDirector : public Component {
public:
    static void Describe(Class<QvCharacterLimbDirector>& type);

    /// Whether the arm's picture points left.
    void SetLeft(bool value);

private:
    void Update() override;

    Ref<Transform> _target;
    bool _isLeft = false;
};

/// Keeps an arm aimed, and a hand's grip on the arm of its side, when the body is mirrored.
class QvCharacterHandsRotator : public Component {
public:
    static void Describe(Class<QvCharacterHandsRotator>& type);

    void TurnLeft() { Turn(_directorLeft, _hookLeftTarget); }
    void TurnRight() { Turn(!_directorLeft, _hookRightTarget); }

private:
    void Turn(bool directorLeft, Ref<Transform> hookTarget);

    Ref<QvCharacterLimbDirector> _director;
    bool _directorLeft = false;
    Ref<TransformFollower> _hook;
    Ref<Transform> _hookLeftTarget;
    Ref<Transform> _hookRightTarget;
};

/// The world rotation, in degrees, at which something at `from` points its x axis at `to`.
float AngleTowards(Vec3 from, Vec3 to);

}  // namespace dollhouse
