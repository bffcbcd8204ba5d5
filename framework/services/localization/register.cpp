/*
 * Makes the localization components known to the registry by name and has InitLocalization::Init
 * run with the AfterFirstScene group.
 */
#include "framework/services/localization/register.h"

#include "engine/assets/registry.h"
#include "framework/services/localization/language_text.h"
#include "framework/services/localization/localization_storage.h"
#include "framework/services/localization/sliding_panel.h"

namespace dollhouse {

void RegisterLocalization(Registry& registry) {
    // The aliases give two components a second name, so data using either name finds the same
    // type.
    registry.Add<LanguageTextKey>("LanguageTextKey")
        .Add<LanguageText>("LanguageText")
        .Add<LangButton>("LangButton")
        .Add<LangToggle>("LangToggle")
        .Add<SlidingPanel>("SlidingPanel")
        .Alias("Vyr.Linker.LanguageTextKey", "LanguageTextKey")
        .Alias("Vyr.Linker.SlidingPanel", "SlidingPanel")
        .RunOnLoad(LoadGroup::AfterFirstScene, InitLocalization::Init);
}

}  // namespace dollhouse
