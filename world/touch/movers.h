#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "world/touch/event_args.h"

namespace dollhouse {

/// Lifts a grabbed item towards the child, enlarges it, and makes it trail the finger.
class PropsMoveTController : public Component {
public:
    static constexpr float NormalScale = 1;
    static constexpr float GrabScale = 1.2f;
    static constexpr float GrabZ = -8;
    static constexpr float ScaleTime = 0.5f;
    static constexpr float RotateTime = 0.35f;

    static void Describe(Class<PropsMoveTController>& type);

    virtual void Grab();
    virtual void Move(Ref<Object> sender, Vec3 offset);
    virtual void Release();

private:
    void LateUpdate() override;

    Vec3 _targetPosition;
    Tween _tweenMove;
    Tween _tweenRotation;
};

}  // namespace dollhouse
