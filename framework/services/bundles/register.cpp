/*
 * Enters the bundle components and the start-up work of the bundle services into the registry in a
 * single chain. Two static functions are scheduled for the load group after the first scene, and
 * the hidden menu receives a utility bound to BundlesManager.
 */
#include "framework/services/bundles/register.h"

#include "engine/assets/registry.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/services/bundles/bundle_controls.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"

namespace dollhouse {

void RegisterBundles(Registry& registry) {
    registry.Add<BundleLoadingProgress>("BundleLoadingProgress")
        .Add<LanguageBundleProgress>("LanguageBundleProgress")
        .Add<ImageFromBundle>("ImageFromBundle")
        .Add<UpdateAssetBundlesButton>("UpdateAssetBundlesButton")
        .RunOnLoad(LoadGroup::AfterFirstScene, BundlesManager::StaticAwake)
        .RunOnLoad(LoadGroup::AfterFirstScene, LocalizationBundlesStorage::Init)
        .Contribute(HiddenMenuExtensionAttribute::Utility<BundlesManager>(
            "AddReloadBundlesToHiddenMenu", BundlesManager::AddReloadBundlesToHiddenMenu));
}

}  // namespace dollhouse
