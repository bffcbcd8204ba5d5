#pragma once

#include "world/containers/container.h"

namespace dollhouse {

/// Takes one thing that can hang, even when it is let go below the hook.
class QvPropsContainerHook : public QvSinglePlaceContainer, public IQvPropsDataSizeIgnorer {
public:
    using QvSinglePlaceContainer::ContainObject;

    bool CanContain(Ref<QvPropsData> item) override;
    Vec3 GetContainPoint(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override;

private:
    /// Just behind the hook, which so shows in front of what hangs on it.
    Vec3 GetLocalPlacePoint(Ref<QvPropsData>, Vec3) override { return {_placeRect.Center(), -containZOffset}; }
    void ContainStartObjects() override;
};

/// A rack made for one item of one kind.
class QvSingleKindHolder : public QvSinglePlaceContainer {
public:
    using QvSinglePlaceContainer::ContainObject;

    bool CanContain(Ref<QvPropsData> item) override { return !Contain() && _canContain && IsOfKind(item); }
    Vec3 GetContainPoint(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override {
        return CanContain(item) && InternalContainObject(item, CentrePoint());
    }

protected:
    virtual bool IsOfKind(Ref<QvPropsData> item) const = 0;
    virtual Vec2 RestingPoint(Ref<QvPropsData> item) const { return item->WorldPivot(); }

    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;
    /// Places the one listed item; a list of any other length is dropped.
    void ContainStartObjects() override;
};

class QvPropsContainerBarbel : public QvSingleKindHolder {
    bool IsOfKind(Ref<QvPropsData> item) const override;
    Vec2 RestingPoint(Ref<QvPropsData> item) const override;
};

class QvPropsContainerSerfing : public QvSingleKindHolder {
    bool IsOfKind(Ref<QvPropsData> item) const override;
};

class QvPropsContainerFireExt : public QvSingleKindHolder {
    bool IsOfKind(Ref<QvPropsData> item) const override;
    void ContainStartObjects() override { QvPropsContainer::ContainStartObjects(); }
};

}  // namespace dollhouse
