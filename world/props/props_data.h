#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/transform.h"
#include "world/props/contracts.h"

namespace dollhouse {

class BoxCollider2D;
class QvPropsCollisionController;

/// Anything the child can pick up, characters included. A container carries one too, which gives it its id.
/// In data, "picture" sets the bound rectangle to that of a sprite.
class QvPropsData : public Component {
public:
    /// Bottom left, bottom right, top left, top right.
    using Corners = std::array<Vec3, 4>;

    static void Describe(Class<QvPropsData>& type);

    /// Carries the tapped item's type id and transform.
    static Event<std::int64_t, Ref<Transform>>& OnTap();
    static Event<>& OnGrab();
    /// Raised instead of OnGrab when the sender is on a character, or its name or class has "Char" in it.
    static Event<>& OnGrabCharacter();

    /// Ids are set once: these store a value only while it is 0.
    std::int64_t PropsTypeID() const { return _propsTypeID; }
    void SetPropsTypeID(std::int64_t id);
    std::int64_t PropsID() const { return _propsID; }
    void SetPropsID(std::int64_t id);
    bool UniqueProps() const { return _uniqueProps; }
    bool RegisterAtStart() const { return _registerAtStart; }
    /// A cover hides the places behind it from a falling item.
    bool IsCover() const { return _isCover; }

    virtual void Grab(Ref<Object> sender, const EventArgs* args);
    virtual void Release(Ref<Object> sender, const EventArgs* args);
    virtual void Tap(Ref<Object> sender, const EventArgs* args);

    virtual bool IsDetectable() const;
    /// Switches the collider off for `time` seconds, or for good when that is 0.
    virtual void UndetectTemporary(float time);
    virtual void EnableDetector();

    /// The item's shape in its own space, in its present state.
    Rect BoundRect() const { return const_cast<QvPropsData*>(this)->CurrentBound(); }
    virtual void SetBoundRect(const Rect& rect) { CurrentBound() = rect; }
    void ApplyBoundRectByColliderBound();
    /// The point that lands on a container's place point.
    virtual Vec2 Pivot() const { return {0, 0}; }
    Vec2 WorldPivot() const { return ScaledOut(Pivot()); }
    virtual bool IsBounded(Vec2 point) const;
    /// Turned and moved with the item, but not scaled.
    Corners GetWorldBoundPoints() const { return WorldCorners(BoundRect()); }
    Vec3 GetWorldBoundCenter() const;

    SenderEvent OnGrabEvent;
    SenderEvent OnReleaseEvent;
    Ref<QvPropsCollisionController> propsCollisionController;
    bool isInContainer = false;

protected:
    void Start() override;

    /// The rectangle that stands for the present state.
    virtual Rect& CurrentBound() { return _boundRect; }
    Corners WorldCorners(const Rect& rect) const;
    /// The world point of a pivot as it would be if the item were not enlarged in the child's hand.
    Vec2 ScaledOut(Vec2 pivot) const;
    /// Fits the collider to the bound rectangle, but never too small for a child's finger.
    void SyncCollider();
    Ref<BoxCollider2D> Collider() const;

private:
    std::int64_t _propsTypeID = 0;
    std::int64_t _propsID = 0;
    bool _uniqueProps = false;
    bool _registerAtStart = false;
    bool _isCover = false;
    Rect _boundRect;
};

}  // namespace dollhouse
