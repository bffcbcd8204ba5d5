#pragma once

#include "world/containers/boxes.h"

namespace dollhouse {

/// The box whose contents the bonus panel lists and hands out.
class QvPropsContainerBonusBox : public QvPropsContainerBoxWithCap {
public:
    /// The box that woke last; empty on a floor without one.
    static Ref<QvPropsContainerBonusBox> Instance();

    /// Throws for an index outside the contents.
    Ref<QvPropsData> GetPropContaierBonusBox(int index) const { return _containedProps.at(index); }

    using QvPropsContainerBoxWithCap::ContainObject;
    bool ContainObject(Ref<QvPropsData> item) override;
    bool BoxCapContain(Ref<QvPropsData> item) override;
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;
    /// Lets the item go, but goes on listening for its grab.
    void PickUpObject(Ref<Object> sender, const EventArgs* args);

private:
    void Awake() override;
};

}  // namespace dollhouse
