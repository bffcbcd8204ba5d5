#include "world/containers/trans_scene.h"

#include "engine/assets/class.h"
#include "world/characters/character_data.h"
#include "world/registry/qv_scene.h"

namespace dollhouse {

void QvPropsTransSceneContainer::Describe(Class<QvPropsTransSceneContainer>& type) {
    type.Field("_containerName", &QvPropsTransSceneContainer::_containerName);
}

void QvPropsTransSceneContainerNonIgnored::Describe(Class<QvPropsTransSceneContainerNonIgnored>& type) {
    type.Field("_isZeroPlane", &QvPropsTransSceneContainerNonIgnored::_isZeroPlane);
}

bool QvPropsTransSceneContainerNonIgnored::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    QvPropsContainer::InternalContainObject(item, _isZeroPlane ? OnZeroPlane(place) : place);
    if (const auto character = item.As<QvCharacterData>()) character->SetStandOnSceneName(ContainerName());
    return true;
}

void QvPropsTransSceneContainerNonIgnored::UncontainObject(Ref<Object> sender, const EventArgs* args) {
    QvPropsContainer::UncontainObject(sender, args);
    if (const auto character = sender.As<QvCharacterData>())
        character->SetStandOnSceneName(QvScene::Instance()->SceneName());
}

}  // namespace dollhouse
