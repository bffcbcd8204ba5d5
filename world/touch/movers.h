#pragma once

#include <optional>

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
    /// Where the item trails to: the target itself, or, for one held by a grip, the place that keeps the grip there.
    Vec3 Trailed() const;
    /// From the grip to the item's origin, as the item stands now.
    Vec2 GripShift() const;

    /// The world point the item trails; that of its grip while it has one.
    Vec3 _targetPosition;
    /// The point of an item taken lying down that the finger holds, in the item's own space.
    std::optional<Vec2> _grip;
    Vec2 _gripShift;
    Tween _tweenMove;
    Tween _tweenRotation;
};

}  // namespace dollhouse
