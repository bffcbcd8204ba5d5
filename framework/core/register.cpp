/*
 * Enters the core's components, start-up functions and hidden-window control in the registry. The
 * start-up functions subscribe the pause handling once the AfterFirstScene group runs.
 */
#include "framework/core/register.h"
#include "engine/assets/registry.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/pause_manager.h"
#include "framework/core/ui/service_fade.h"
#include "framework/core/ui/service_message.h"
#include "framework/core/vyr_debug.h"

namespace dollhouse {

void RegisterFrameworkCore(Registry& registry) {
    // Whichever thread runs this function becomes the main one for NextFrameCall, so call it on
    // the thread that updates the scene.
    NextFrameCall::ClaimMainThread();
    registry.Add<ApplicationEventAgent>("ApplicationEventAgent")
        .Add<MainThreadDispatcher>("MainThreadDispatcher")
        .Add<ServiceFade>("ServiceFade")
        .Add<ServiceMessage>("ServiceMessage")
        .RunOnLoad(LoadGroup::AfterFirstScene, PauseManager::StaticAwake)
        .RunOnLoad(LoadGroup::AfterFirstScene, TweenInit::InitDefault)
        .Contribute(HiddenMenuExtensionAttribute::Utility<VyrDebugExtensions>(
            "AddDebugToggleToHiddenMenu", VyrDebugExtensions::AddDebugToggleToHiddenMenu, 100));
}

}  // namespace dollhouse
