#pragma once

#include "world/containers/container.h"

namespace dollhouse {

class QvPropsDataBook;

/// Stands books upright. Anything else, a book with something on it included, lies as on any shelf.
class QvPropsContainerBookShelf : public QvPropsContainer {
public:
    using QvPropsContainer::ContainObject;

    bool CanContain(Ref<QvPropsData> item) override;
    Vec3 GetContainPoint(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override;

protected:
    /// Each call gives a slightly different depth, so that books that overlap keep their order.
    virtual Vec3 GetLocalPlacePointBook(Ref<QvPropsDataBook> book, Vec2 fromWorldPoint);

private:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;

    int _depthStep = 0;
};

}  // namespace dollhouse
