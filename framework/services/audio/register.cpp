/*
 * Adds the audio types, a hidden menu entry and a time-scale hook to the registry in one chained
 * call.
 */
#include "framework/services/audio/register.h"

#include "engine/assets/registry.h"
#include "framework/core/audio_core_bridge.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_controls.h"

namespace dollhouse {

void RegisterAudioService(Registry& registry) {
    registry.Add<AudioToggle>("AudioToggle")
        .Add<ButtonClickSound>("ButtonClickSound")
        .Contribute(HiddenMenuExtensionAttribute::Utility<AudioControllerBase>(
            "AddMuteMusicToHiddenMenu", AudioControllerBase::AddMuteMusicToHiddenMenu))
        .Contribute(AudioCoreBridge::Hook{[](bool handle) {
            // Asks for the groups each time the hook runs, rather than keeping a list from the
            // moment of registration.
            for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
        }});
}

}  // namespace dollhouse
