/*
 * Registers the progress displays by name and hooks the splash movie and the scene loader into
 * start-up.
 */
#include "framework/services/scenes/register.h"
#include "engine/assets/registry.h"
#include "framework/services/scenes/loading_indicators.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "framework/services/scenes/splash_movie.h"

namespace dollhouse {

void RegisterScenes(Registry& registry) {
    // StaticAwake reads the active scene's name, so it is run after the first scene.
    registry.Add<LoadingIndicator>("LoadingIndicator")
        .Add<LoadingPercent>("LoadingPercent")
        .Add<LoadingProgressRect>("LoadingProgressRect")
        .RunOnLoad(LoadGroup::BeforeFirstScene, SplashMovie::Play)
        .RunOnLoad(LoadGroup::AfterFirstScene, SceneLoaderBase::StaticAwake);
}

}  // namespace dollhouse
