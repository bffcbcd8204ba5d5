#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "world/packets/fast_hash_set.h"
#include "world/props/props_data.h"

namespace dollhouse {

/// A place that holds items: a shelf, a plate, a hand. Its id is that of the QvPropsData on the same object, and its
/// collider is the area that a dragged item touches. An item leaves when it is grabbed.
/// In data, "place" (a rectangle, or just a width) sets the place rectangle and fits the collider around it.
class QvPropsContainer : public Component {
public:
    static constexpr float containZOffset = -0.0001f;
    static constexpr float undetectTime = 0.5f;
    static constexpr Vec3 defaultDPOJ{0, 0.1f, -0.1f};

    static void Describe(Class<QvPropsContainer>& type);

    Ref<QvPropsData> PropsData() const { return GetComponent<QvPropsData>(); }
    virtual std::int64_t ContainerID() const;
    const Rect& ContainerPlaceRect() const { return _placeRect; }
    bool IsContainerActive() const { return _canContain; }
    void SetContainerActive(bool active) { _canContain = active; }

    bool Contain() const { return !_containedProps.empty(); }
    virtual int ContainedPropsCount() const { return static_cast<int>(_containedProps.size()); }
    virtual bool ContainsProps(std::int64_t propsID) const;
    /// In the order they arrived.
    virtual std::vector<Ref<QvPropsData>> GetAllContainedProps() const { return _containedProps; }
    /// Forgets the items and does nothing to them.
    virtual void Clear() {
        _containedProps.clear();
        _held.reset();
    }

    /// By default: active, wide enough, and the item is no character.
    virtual bool CanContain(Ref<QvPropsData> item);
    /// The world point where the item would land.
    virtual Vec3 GetContainPoint(Ref<QvPropsData> item);
    /// Takes the item at its own position, or at a given world point.
    virtual bool ContainObject(Ref<QvPropsData> item);
    virtual bool ContainObject(Ref<QvPropsData> item, Vec3 point);
    virtual void UncontainObject(Ref<Object> sender, const EventArgs* args);

    /// While one lives, a thing put down where a character hides it is moved into sight, as what a child lets go must
    /// be. Without, a thing put back where it was, as at a load, stays where it is put (but on the floor, which keeps
    /// everything in sight).
    class KeepingInSight {
    public:
        KeepingInSight();
        ~KeepingInSight();
        KeepingInSight(const KeepingInSight&) = delete;
        /// Whether one lives.
        static bool Now();
        KeepingInSight& operator=(const KeepingInSight&) = delete;

    private:
        bool _was;
    };

    /// Whether this container is the item, or is held by it at any depth, and so can never take it.
    bool IsInside(Ref<QvPropsData> item) const { return GetTransform()->IsChildOf(item->GetTransform()); }

protected:
    /// How long an item stays untouchable in the containers that let it be taken again soon.
    static constexpr float BriefUndetectTime = 0.1f;

    /// Whether the offset from an item to its anchor is divided by the item's scale.
    enum class Anchoring { Plain, Scaled };

    /// The two moves of an item that arrives from below or level: up and forwards, then down onto its place.
    struct Hop {
        Tween up;
        Tween down;
        Sequence whole;
    };

    void Start() override;

    virtual void ContainStartObjects();
    virtual Vec3 GetLocalPlacePoint(Ref<QvPropsData> item, Vec3 fromWorldPoint);
    /// Puts the item down at the place point, or, should a character hide it there, at the nearest point of this place
    /// in sight, or else on the floor.
    virtual bool InternalContainObject(Ref<QvPropsData> item, Vec3 place);
    virtual bool InternalContainObjectNotMove(Ref<QvPropsData> item);
    virtual void MoveToPlacePoint(Ref<Transform> item, Vec3 place);
    /// Empty for an item without a sound.
    virtual Action GetPutSoundAction(Ref<Component> item) const;

    bool Fits(Ref<QvPropsData> item) const {
        return item && _canContain && _placeRect.width >= item->BoundRect().width;
    }
    bool Holds(Ref<QvPropsData> item) const;
    Vec3 CentrePoint() const { return {_placeRect.Center(), containZOffset}; }
    Vec3 PlacePointAtPivot(Ref<QvPropsData> item) { return GetLocalPlacePoint(item, {item->WorldPivot(), 0}); }
    /// The point itself when it lies in the place rectangle, else the nearest place for the item.
    Vec3 PlacePointAt(Ref<QvPropsData> item, Vec3 worldPoint);
    /// The local point clamped to the rectangle's height, and moved sideways until the span left..right lies inside.
    Vec2 ShiftInside(Vec2 local, float left, float right) const;
    /// The same local point, at the depth that makes lower things nearer.
    Vec3 OnZeroPlane(Vec3 place) const;
    /// The same local point, brought a step nearer than the held items that the item would overlap there, so that
    /// the one put down last is seen on top of the others.
    Vec3 InFrontOfOthers(Ref<QvPropsData> item, Vec3 place) const;

    /// Makes the item an upright child of `parent` at the depth of `place`, and answers the local position at which
    /// `anchor`, a world point of the item, lies on `place`.
    Vec3 Attach(Ref<QvPropsData> item, Ref<Transform> parent, Vec2 anchor, Vec3 place, Anchoring anchoring) const;
    /// Reparents the item, moves it onto the place point and holds it, wherever that is.
    bool PutDown(Ref<QvPropsData> item, Vec3 place);
    /// Lists the item and listens for its grab.
    void Hold(Ref<QvPropsData> item);
    /// The reverse of Attach and Hold; answers the item, if the sender is one.
    Ref<QvPropsData> LetGo(Ref<Object> sender);
    Hop HopTo(Ref<Transform> item, Vec3 place) const;

    Rect _placeRect;
    std::vector<Ref<QvPropsData>> _containedProps;
    bool _canContain = false;
    Vec3 _jumpContainOffset = defaultDPOJ;

private:
    /// The ids of a long list, made at its first look-up and kept beside it, so that filling a floor's ground with
    /// thousands of items does not look through all those before each one.
    mutable std::unique_ptr<Tiko3::FastHashSetM2<std::uint64_t>> _held;
};

/// A container that has one place for its item, so the point it is offered at makes no difference.
class QvSinglePlaceContainer : public QvPropsContainer {
public:
    bool ContainObject(Ref<QvPropsData> item) override = 0;
    bool ContainObject(Ref<QvPropsData> item, Vec3) final { return ContainObject(item); }

protected:
    Vec3 GetLocalPlacePoint(Ref<QvPropsData>, Vec3) override { return CentrePoint(); }
};

}  // namespace dollhouse
