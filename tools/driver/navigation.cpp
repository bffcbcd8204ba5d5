#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "tools/driver/driver.h"

namespace dollhouse {

void Driver::Go(std::string_view scene) {
    SceneManager::LoadNow(scene);
    Step();
}

void Driver::Look(float x) {
    const Ref<Transform> camera = Camera::Main()->GetTransform();
    camera->SetPosition({x, camera->Position().y, camera->Position().z});
    Step();
}

}  // namespace dollhouse
