#pragma once

#include <vector>

#include "world/containers/container.h"

namespace dollhouse {

/// Takes another plate only while it is empty.
class QvPropsContainerPlate : public QvPropsContainer {
public:
    bool CanContain(Ref<QvPropsData> item) override;
};

/// Holds one thing.
class QvPropsContainerStack : public QvPropsContainer {
public:
    bool CanContain(Ref<QvPropsData> item) override { return !Contain() && QvPropsContainer::CanContain(item); }
};

/// A surface seen from above, on which what stands lower is nearer: world z equals world y.
class QvPropsContainerZeroPlane : public QvPropsContainer {
protected:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override {
        return QvPropsContainer::InternalContainObject(item, OnZeroPlane(place));
    }
};

/// Refuses nothing, and keeps within its width all of what it takes: a character together with what it carries at
/// arm's length, which would otherwise stand out beyond the end of the floor, where no finger reaches it.
/// A thing that would come to rest behind a character, or behind what one sits or rides in, is put down beside it
/// instead, or in front of it where there is no room beside, so that it stays in sight and in reach; where the floor
/// chooses the point, not on what it put down before either.
class QvPropsContainerFloor : public QvPropsContainerZeroPlane {
public:
    bool CanContain(Ref<QvPropsData> item) override { return static_cast<bool>(item); }

    /// Puts the thing standing on a floor that `part` belongs to, if any, down again where all it now carries fits:
    /// a character at an end of the floor that is handed one more thing reaches further out.
    static void KeepOnFloor(Ref<Transform> part);
    /// Takes a thing that another place cannot show where it was let go: at the point the floor chooses, nothing put
    /// down here before is in the way.
    bool ContainSent(Ref<QvPropsData> item, Vec3 worldPoint);

protected:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;

private:
    /// The local x at which the item's pivot keeps the item and all it carries within the width, near `x`.
    float PlaceFor(Ref<QvPropsData> item, float x) const;
    /// `chosen`: the point is the floor's, not where the child let the thing go.
    Vec3 InSightOfCharacters(Ref<QvPropsData> item, Vec3 place, bool chosen) const;

    bool _sent = false;
};

/// A surface that characters can stand on too.
class QvPropsContainerNonIgnored : public QvPropsContainer {
public:
    static void Describe(Class<QvPropsContainerNonIgnored>& type);

    bool CanContain(Ref<QvPropsData> item) override { return Fits(item) && !IsInside(item); }

protected:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;

private:
    bool _isZeroPlane = true;
};

/// Tells the scene when a character steps on it, and when something leaves and no character is left.
class QvPropsContainerCharDetector : public QvPropsContainerNonIgnored {
public:
    static void Describe(Class<QvPropsContainerCharDetector>& type);

    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;

    Event<> NoCharactersEvent;
    Event<> AddCharacterEvent;

private:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;
};

/// A hob or a camp fire: heats what stands on it while it burns.
class QvPropsContainerFire : public QvPropsContainer {
public:
    static void Describe(Class<QvPropsContainerFire>& type);

    void SetOn() { Burn(true); }
    void SetOff() { Burn(false); }
    bool CanContain(Ref<QvPropsData> item) override {
        return !(_isStack && Contain()) && QvPropsContainer::CanContain(item);
    }
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;

private:
    Vec3 GetLocalPlacePoint(Ref<QvPropsData> item, Vec3 fromWorldPoint) override;
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;
    void Burn(bool on);

    bool _isOn = false;
    bool _isStack = false;
};

/// A bin: swallows the listed kinds of item and holds nothing.
class QvPropsContainerIceCreamDestructor : public QvPropsContainer {
public:
    static void Describe(Class<QvPropsContainerIceCreamDestructor>& type);

    bool CanContain(Ref<QvPropsData> item) override;

private:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;
    void MoveToPlacePoint(Ref<Transform> item, Vec3 place) override;

    std::vector<Ref<QvPropsData>> _iceCreamTypes;
};

}  // namespace dollhouse
