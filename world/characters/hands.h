#pragma once

#include <vector>

#include "world/characters/character_data.h"
#include "world/characters/older_rig.h"
#include "world/containers/surfaces.h"

namespace dollhouse {

/// A hand: it holds one thing, and while it is empty it reaches for an item that is dragged near.
class QvReachingHand : public QvPropsContainer {
public:
    void OnTriggerEnter(Ref<Collider2D> other) override;
    void OnTriggerExit(Ref<Collider2D> other) override;

protected:
    /// Once a held thing has come to the grip, whoever it is held by still stands within the floor.
    void KeepOnFloor() { QvPropsContainerFloor::KeepOnFloor(GetTransform()); }
    virtual bool MayReachFor(Ref<QvPropsData> item) const = 0;
    /// Called every frame while there is something to reach for.
    virtual void ReachFor(const QvPropsData& item) = 0;

private:
    void Update() override;

    std::vector<Ref<QvPropsData>> _checkedProps;
};

/// Holds an item by its catch point, or a character of the allowed sizes by its seat.
class QvPropsContainerCharacterHand : public QvReachingHand {
public:
    using Vector3Event = Event<Vec3>;

    static void Describe(Class<QvPropsContainerCharacterHand>& type);

    bool CanContain(Ref<QvPropsData> item) override;
    Vec3 GetContainPoint(Ref<QvPropsData>) override {
        return {Vec2(_containerRoot->Position()), GetTransform()->Depth()};
    }
    bool ContainObject(Ref<QvPropsData> item) override { return CanContain(item) && Take(item); }
    /// The way back from a save file, so it also takes an outfit that was emptied while in the hand.
    bool ContainObject(Ref<QvPropsData> item, Vec3) override { return HasRoomFor(item) && Take(item); }

    Vector3Event OnSetCheckedPropsPosition;

private:
    bool HasRoomFor(Ref<QvPropsData> item) const;
    bool Take(Ref<QvPropsData> item);
    bool MayReachFor(Ref<QvPropsData> item) const override;
    void ReachFor(const QvPropsData& item) override { OnSetCheckedPropsPosition.Raise({item.WorldPivot(), 0}); }
    Vec3 GetLocalPlacePoint(Ref<QvPropsData>, Vec3) override { return {0, 0, 0}; }

    /// The grip, which becomes the held item's parent.
    Ref<Transform> _containerRoot;
    CharacterType _charContainer = CharacterType::None;
};

/// The hand of the older rig: it takes anything, by its origin.
class QvPropsCharacterHandContainer : public QvReachingHand {
public:
    static void Describe(Class<QvPropsCharacterHandContainer>& type);

    bool CanContain(Ref<QvPropsData> item) override { return _canContain && !Contain() && item && !IsInside(item); }
    Vec3 GetContainPoint(Ref<QvPropsData>) override { return _containerObject->Position(); }
    bool ContainObject(Ref<QvPropsData> item) override {
        return CanContain(item) && InternalContainObject(item, PlacePointAtPivot(item));
    }
    bool ContainObject(Ref<QvPropsData> item, Vec3 point) override;
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;

private:
    bool MayReachFor(Ref<QvPropsData>) const override { return true; }
    void ReachFor(const QvPropsData& item) override;
    Vec3 GetLocalPlacePoint(Ref<QvPropsData>, Vec3) override { return {0, 0, containZOffset}; }
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;

    Ref<Transform> _containerObject;
    Ref<QvCharacterBodyController> _bodyController;
    QvCharacterBodyController::LimbIndex _limbIndex{};
    Ref<QvCharacterLimbTarget> _limbTarget;
};

}  // namespace dollhouse
