/*
 * Ties the types of this folder to the string names that the registry knows them by, and has the
 * id generator prepared before the first scene.
 */
#include "world/registry/register.h"

#include "engine/assets/registry.h"
#include "world/registry/libraries.h"
#include "world/registry/pools.h"
#include "world/registry/qv_scene.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/registry/trans_scene_controller.h"
#include "world/registry/uid_gen.h"

namespace dollhouse {

// The strings are keys, so their spelling counts, as in "QvTrasnScenePropsController". Prepare
// runs early so that no scene code draws the first id before the seed.
void RegisterRegistries(Registry& registry) {
    registry.Add<QvPropsDataGroup>("QvPropsDataGroup")
        .Add<QvPropsLibrary>("QvPropsLibrary")
        .Add<QvCharactersLibrary>("QvCharactersLibrary")
        .Add<PoolManager>("PoolManager")
        .Add<QvScene>("QvScene")
        .Add<QvSceneCharactersPropsController>("QvSceneCharactersPropsController")
        .Add<QvScenePropsController>("QvScenePropsController")
        .Add<QvTrasnScenePropsController>("QvTrasnScenePropsController")
        .RunOnLoad(LoadGroup::BeforeFirstScene, UIDGen::Prepare);
}

}  // namespace dollhouse
