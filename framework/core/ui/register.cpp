/*
 * Enters the core UI components in the registry, each under a fixed string, and then adds second
 * names that lead to some of those strings. It also schedules the stored quality level to be
 * applied at load. The strings are keys of their own: renaming a class does not change them, and
 * the aliases below must be kept in step with them by hand.
 */
#include "framework/core/ui/register.h"

#include "engine/assets/registry.h"
#include "framework/core/ui/alignment.h"
#include "framework/core/ui/back_key_panels.h"
#include "framework/core/ui/click_handlers.h"
#include "framework/core/ui/dialogue_panel.h"
#include "framework/core/ui/key_listener.h"
#include "framework/core/ui/links.h"
#include "framework/core/ui/ordered_views.h"
#include "framework/core/ui/orientation_monitor.h"
#include "framework/core/ui/safe_area_container.h"
#include "framework/core/ui/settings_controls.h"
#include "framework/core/ui/small_components.h"
#include "framework/core/ui/smart_aspect_ratio.h"
#include "framework/core/ui/warning_panel.h"

namespace dollhouse {

void RegisterCoreUi(Registry& registry) {
    registry.Add<Alignment>("Alignment");
    registry.Add<SafeAreaAlignment>("SafeAreaAlignment");
    registry.Add<PausePanel>("PausePanel");
    registry.Add<QuitMenu>("QuitMenu");
    registry.Add<PointerClickHandler>("PointerClickHandler");
    registry.Add<ButtonClickHandler>("ButtonClickHandler");
    registry.Add<ToggleButton>("ToggleButton");
    registry.Add<DialoguePanel>("DialoguePanel");
    registry.Add<SettingsPanel>("SettingsPanel");
    registry.Add<KeyListener>("KeyListener");
    registry.Add<OrderedSceneObject>("OrderedSceneObject");
    registry.Add<OrientationMonitor>("OrientationMonitor");
    registry.Add<SafeAreaContainer>("SafeAreaContainer");
    registry.Add<EndlessRotation>("EndlessRotation");
    registry.Add<DestroyWithDelay>("DestroyWithDelay");
    registry.Add<ObsoletedObjectComponent>("ObsoletedObjectComponent");
    registry.Add<UpdateAppButton>("UpdateAppButton");
    registry.Add<CanvasBlocker>("CanvasBlocker");
    registry.Add<NoInternetPlug>("NoInternetPlug");
    registry.Add<SmartAspectRatio>("SmartAspectRatio");
    registry.Add<WarningPanel>("WarningPanel");
    registry.Add<ExternalLinkComponent>("ExternalLinkComponent");
    registry.Add<OpenPolicyURL>("OpenPolicyURL");
    registry.Add<OpenURL>("OpenURL");
    registry.Add<PauseButton>("PauseButton");
    registry.Add<PauseToggleButton>("PauseToggleButton");
    registry.Add<QualitySettingsMenu>("QualitySettingsMenu");
    // Runs without any menu being present, so the stored level holds from the first scene on and
    // not just after a QualitySettingsMenu has woken.
    registry.RunOnLoad(LoadGroup::BeforeFirstScene, QualitySettingsMenu::ApplyStoredLevel);

    // Declared as std::string because the prefix is joined with +, which two plain character
    // pointers do not allow.
    for (const std::string name :
         {"ServiceMessage", "WarningPanel", "ServiceFade", "Alignment", "CanvasBlocker", "DialoguePanel", "PausePanel",
          "QuitMenu", "PointerClickHandler", "SmartAspectRatio"}) {
        // The prefixed name comes first and the name it leads to second, so "Vyr.Linker.QuitMenu"
        // leads to "QuitMenu".
        registry.Alias("Vyr.Linker." + name, name);
    }
    // Kept out of the loop because the two names differ: the prefixed SettingsPanel leads to
    // DialoguePanel, while the bare name belongs to the SettingsPanel class.
    registry.Alias("Vyr.Linker.SettingsPanel", "DialoguePanel");
}

}  // namespace dollhouse
