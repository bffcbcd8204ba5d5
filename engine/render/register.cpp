#include "engine/render/register.h"

#include "engine/assets/registry.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"

namespace dollhouse {

void RegisterRender(Registry& registry) {
    registry.Add<Renderer>("Renderer")
        .Add<SpriteRenderer>("SpriteRenderer")
        .Add<MeshRenderer>("MeshRenderer")
        .Add<ParticleSystem>("ParticleSystem")
        .Add<Light2D>("Light2D")
        .Add<AmbientLight>("AmbientLight")
        .Add<Camera>("Camera")
        .AddStep(Phase::DrawWorld, Camera::RenderAll)
        .AddStep(Phase::Present, Display::Present);

    // Templates keep their sprites for the whole run, so it is the textures that must go when the view changes.
    SceneManager::OnSceneUnloaded().Add(&Sprite::FreeRasters);
    Screen::OnResized().Add(&Sprite::FreeRasters);
}

}  // namespace dollhouse
