
/*
 * Registers the rating dialogue's scripts with the registry by name, and contributes the rating
 * offer's text to the hidden menu.
 */
#include "framework/services/rateme/register.h"
#include "engine/assets/registry.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/services/rateme/rate_me_controls.h"
#include "framework/services/rateme/rate_me_offer.h"

namespace dollhouse {

void RegisterRateMe(Registry& registry) {
    using namespace RateMePlugin;
    // The menu gets a static function, so its text needs no offer object.
    registry.Add<PanelScript>("PanelScript")
        .Add<StarScript>("StarScript")
        .Add<RateButtonScript>("RateButtonScript")
        .Add<CloseButton>("CloseButton")
        .Add<TextScript>("TextScript")
        .Contribute(HiddenMenuExtensionAttribute::BuildInfo<RataMeBaseOffer>(
            "AddRateMeInfoToHiddenMenu", RataMeBaseOffer::AddRateMeInfoToHiddenMenu));
}

}  // namespace dollhouse
