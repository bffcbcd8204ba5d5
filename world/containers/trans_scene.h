#pragma once

#include <string>

#include "world/containers/container.h"

namespace dollhouse {

struct ITransSceneContainer {
    virtual ~ITransSceneContainer() = default;
    virtual const std::string& ContainerName() const = 0;
};

/// A container that stands on several floors and has the same contents on each: they are saved under its name.
class QvPropsTransSceneContainer : public QvPropsContainer, public ITransSceneContainer {
public:
    static void Describe(Class<QvPropsTransSceneContainer>& type);

    const std::string& ContainerName() const override { return _containerName; }

private:
    std::string _containerName;
};

/// A lift: it takes characters too, who then belong to it rather than to a floor.
class QvPropsTransSceneContainerNonIgnored : public QvPropsTransSceneContainer {
public:
    static void Describe(Class<QvPropsTransSceneContainerNonIgnored>& type);

    bool CanContain(Ref<QvPropsData> item) override { return Fits(item) && !IsInside(item); }
    void UncontainObject(Ref<Object> sender, const EventArgs* args) override;

private:
    bool InternalContainObject(Ref<QvPropsData> item, Vec3 place) override;

    bool _isZeroPlane = true;
};

}  // namespace dollhouse
