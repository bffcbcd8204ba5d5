#pragma once

#include "world/containers/container.h"

namespace dollhouse {

/// A container with a front: an item that arrives from below hops over it, under a nearer root, and drops in behind.
class QvPropsContainerFBLayer : public QvPropsContainer {
public:
    static void Describe(Class<QvPropsContainerFBLayer>& type);

protected:
    void MoveToPlacePoint(Ref<Transform> item, Vec3 place) override;
    virtual void FinishReparent(Ref<Transform> item);

private:
    Ref<Transform> _prepareJumpRoot;
};

/// A bath or a booth that only characters stand in.
class QvPropsContainerCharacterOnly : public QvPropsContainerFBLayer {
public:
    static void Describe(Class<QvPropsContainerCharacterOnly>& type);

    bool CanContain(Ref<QvPropsData> item) override;

private:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;

    bool _isStack = false;
};

/// A box that takes nothing more while a lid of its type is on it.
class QvPropsContainerBoxWithCap : public QvPropsContainerFBLayer {
public:
    static void Describe(Class<QvPropsContainerBoxWithCap>& type);

    bool CanContain(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item, Vec3 point) override;
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;
    virtual bool BoxCapContain(Ref<QvPropsData> item);

protected:
    void ContainStartObjects() override;
    Vec3 GetLocalPlacePoint(Ref<QvPropsData> item, Vec3 fromWorldPoint) override;
    void FinishReparent(Ref<Transform> item) override;
    bool IsOwnCap(Ref<QvPropsData> item) const;

    /// The parent of the contents once they have landed.
    Ref<Transform> _propsRoot;

private:
    int _boxType = 1;
    Ref<Transform> _capRoot;
    Vec2 _boxCapPosition;
};

}  // namespace dollhouse
