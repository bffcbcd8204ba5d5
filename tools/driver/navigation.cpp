#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "framework/core/ads_interop.h"
#include "framework/core/ui/service_fade.h"
#include "framework/services/rateme/rate_me_controls.h"
#include "game/flow/scene_loader.h"
#include "tools/driver/driver.h"
#include "world/camera/camera_transformer.h"
#include "world/saves/scene_initializer.h"

namespace dollhouse {

namespace {

constexpr double TransitionTimeout = 60;

/// The start is over, no transition runs, its cover is gone, and a floor has been restored.
bool IsSettled() {
    if (SceneManager::Active()->Name() == "InitScene") return false;
    const auto cover = ServiceFade::Instance();
    if (SceneLoader::IsLoadingLevel() || (cover && cover->GetObject()->IsActiveSelf())) return false;
    const auto floor = FindComponent<QvSceneInitializer>();
    return !floor || floor->HasStarted();
}

}  // namespace

void Driver::Go(std::string_view scene) {
    const std::string name(scene);
    if (!SceneManager::Exists(name)) throw std::runtime_error("there is no scene " + name);
    WaitUntil(IsSettled, TransitionTimeout);
    // The rating scene's own exit is its close button, which lets the change it interrupted go on first.
    if (const auto close = FindComponent<RateMePlugin::CloseButton>();
        close && SceneManager::Active()->Name() != name) {
        const Ref<Scene> rating = SceneManager::Active();
        close->OnPointerClick({});
        WaitUntil([&] { return IsSettled() && SceneManager::Active() != rating; }, TransitionTimeout);
        if (SceneManager::Active()->Name() == name) return;
    }
    const Ref<Scene> left = SceneManager::Active();
    SceneLoader::SwitchToScene(name);
    WaitUntil([] { return IsSettled() || AdsInterop::isFullscreenAdVisible(); }, TransitionTimeout);
    if (AdsInterop::isFullscreenAdVisible()) return;  // The transition waits for the caller to close it.
    if (!IsSettled() || SceneManager::Active() == left) {
        throw std::runtime_error("the transition to " + name + " failed");
    }
}

void Driver::Look(float x) {
    const auto view = OrlOrthoCameraTransformer::MainCamera();
    if (!view) throw std::runtime_error("this scene has no camera that moves");
    view->LookAt({x, Camera::Main()->GetTransform()->Position().y, 0});
    Wait(0.1);
    WaitUntil([&] { return !view || view->DeltaPosition() == Vec3(0, 0, 0); });
}

}  // namespace dollhouse
