/*
 * Adds the save components to the registry under their class names, and a shutdown step that makes
 * a last try at the saves still kept in memory.
 */
#include "world/saves/register.h"

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "world/saves/app_save_load.h"
#include "world/saves/item_serializers.h"
#include "world/saves/save_remover.h"
#include "world/saves/scene_initializer.h"
#include "world/saves/serializer_base.h"
#include "world/saves/serializers.h"

namespace dollhouse {

void RegisterSaves(Registry& registry) {
    registry.Add<QvItemsSerializer>("QvItemsSerializer")
        .Add<QvScenePropsSerializer_v002>("QvScenePropsSerializer_v002")
        .Add<QvScenePropsCharacterSerializer>("QvScenePropsCharacterSerializer")
        .Add<QvTransScenePropsSerializer>("QvTransScenePropsSerializer")
        .Add<QvSaveRemover>("QvSaveRemover")
        .Add<QvRestartController>("QvRestartController")
        .Add<QvSceneInitializer>("QvSceneInitializer")
        .Add<QvSerializerBase>("QvSerializerBase")
        .Add<QvCharacterSerializer>("QvCharacterSerializer")
        .Add<QvSceneStaticPropsSerializer>("QvSceneStaticPropsSerializer")
        // After the floors have been left, and have saved.
        .AddStep(Phase::Shutdown, [] {
            // WriteKept gets its chance here because a save that the disk could not take waits in
            // memory, and memory ends with the process. A failure can only be logged, since no
            // later save follows.
            if (!AppSaveLoad::WriteKept()) Log::Error("Play could not be saved before the game closed");
        });
}

}  // namespace dollhouse
