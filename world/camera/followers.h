#pragma once

#include "engine/scene/transform.h"

namespace dollhouse {

/// Makes a second camera trail a target, along an arc around the origin.
class SimpleCameraOrthoFollower : public Component {
public:
    static void Describe(Class<SimpleCameraOrthoFollower>& type);

private:
    void Update() override;

    Ref<Transform> _target;
    float _followSpeed = 0;
};

/// Moves a background by a share of a target's position, so that it seems far away.
class SimpleParalaxController : public Component {
public:
    static void Describe(Class<SimpleParalaxController>& type);

private:
    void Start() override { _startPos = GetTransform()->Position(); }
    void LateUpdate() override;

    Ref<Transform> _target;
    float _moveSpeedScale = 0.1f;
    Vec3 _startPos;
};

/// Takes another object's position and rotation, but not its scale or mirroring.
class TransformFollower : public Component {
public:
    static void Describe(Class<TransformFollower>& type);

    void SetTarget(Ref<Transform> target);

private:
    void LateUpdate() override;

    Ref<Transform> _target;
};

}  // namespace dollhouse
