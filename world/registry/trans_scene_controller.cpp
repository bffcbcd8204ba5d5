/*
 * Gathers the contents of the scene's listed containers into one CarriedProps.
 */
#include "world/registry/trans_scene_controller.h"

#include "engine/assets/class.h"

namespace dollhouse {

void QvTrasnScenePropsController::Describe(Class<QvTrasnScenePropsController>& type) {
    type.Field("_containers", &QvTrasnScenePropsController::_containers);
}

CarriedProps QvTrasnScenePropsController::GetAllData() const {
    // The iterator pair builds a new vector, turning each Ref into the general container type that
    // Walk takes.
    return CarriedProps(CarriedProps::Walk({_containers.begin(), _containers.end()}, CarriedProps::Characters::Skip));
}

}  // namespace dollhouse
