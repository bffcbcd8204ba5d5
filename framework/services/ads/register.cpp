
/*
 * Registers the type BannerPannelCollider under its own name, has the ads manager start after the
 * first scene, and contributes the ads page's rows to the hidden menu, all in one chain on the
 * registry.
 */
#include "framework/services/ads/register.h"
#include "engine/assets/registry.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/ads/banner_listener.h"
#include "framework/services/ads/hidden_menu_ads.h"

namespace dollhouse {

void RegisterAds(Registry& registry) {
    using Row = HiddenMenuExtensionAttribute;
    using Page = HiddenMenuAdsExtension;
    // Each contribution names the page's method twice, as text and as a function, so a rename
    // touches both.
    registry.Add<BannerPannelCollider>("BannerPannelCollider")
        .RunOnLoad(LoadGroup::AfterFirstScene, AdsManager::AwakeManager)
        .Contribute(Row::BuildInfo<Page>("AddAdsInfo", Page::AddAdsInfo, 100))
        .Contribute(Row::Utility<Page>("AddDebugModeToggle", Page::AddDebugModeToggle))
        .Contribute(Row::GUIBlock<Page>("OnCreateMenu", Page::OnCreateMenu, -100))
        .Contribute(Row::OnClosed<Page>("OnClosedMenu", Page::OnClosedMenu));
}

}  // namespace dollhouse
