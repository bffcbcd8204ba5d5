#pragma once

#include <vector>

#include "world/containers/trans_scene.h"
#include "world/registry/carried_props.h"
#include "world/registry/singletons.h"

namespace dollhouse {

/// The scene's containers whose contents travel between floors. Its walks stop at characters, whose belongings
/// have a file of their own.
class QvTrasnScenePropsController : public SceneSingleton<QvTrasnScenePropsController> {
public:
    using TransContainersSceneData = CarriedProps;

    static void Describe(Class<QvTrasnScenePropsController>& type);

    std::vector<Ref<QvPropsTransSceneContainer>> GetContainers() const { return _containers; }
    static IdTable<QvPropsContainer> GetContainers(Ref<QvPropsTransSceneContainer> container) {
        return CarriedProps::Walk({container}, CarriedProps::Characters::Skip);
    }
    static IdTable<QvPropsData> GetProps(const std::vector<Ref<QvPropsContainer>>& containers) {
        return CarriedProps::HeldBy(containers);
    }
    static TransContainersSceneData GetTransContainerData(Ref<QvPropsTransSceneContainer> container) {
        return CarriedProps(GetContainers(container));
    }
    TransContainersSceneData GetAllData() const;

private:
    std::vector<Ref<QvPropsTransSceneContainer>> _containers;
};

}  // namespace dollhouse
