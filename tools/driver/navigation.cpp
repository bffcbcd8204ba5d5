#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "tools/driver/driver.h"
#include "world/camera/camera_transformer.h"

namespace dollhouse {

void Driver::Go(std::string_view scene) {
    SceneManager::LoadNow(scene);
    Step();
}

void Driver::Look(float x) {
    const auto view = OrlOrthoCameraTransformer::MainCamera();
    if (!view) throw std::runtime_error("this scene has no camera that moves");
    view->LookAt({x, Camera::Main()->GetTransform()->Position().y, 0});
    Wait(0.1);
    WaitUntil([&] { return !view || view->DeltaPosition() == Vec3(0, 0, 0); });
}

}  // namespace dollhouse
