/*
 * Lists _sceneName as a described field; SceneName() returns its value.
 */
#include "world/registry/qv_scene.h"

#include "engine/assets/class.h"

namespace dollhouse {

void QvScene::Describe(Class<QvScene>& type) {
    type.Field("_sceneName", &QvScene::_sceneName);
}

}  // namespace dollhouse
