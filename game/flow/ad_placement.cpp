/*
 * Components that show or hide the small banner and report whether the device is online. The
 * banner components act once, from Start, while CheckInternet asks NetworkChecker at each call and
 * raises one of its two events.
 */
#include "game/flow/ad_placement.h"

#include "engine/assets/class.h"
#include "engine/device/device.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/services/ads/ads_manager.h"

namespace dollhouse {

void BannerManager::Describe(Class<BannerManager>& type) {
    type.Field("showBanner", &BannerManager::showBanner);
}

void BannerManager::Start() {
    // The lambda captures nothing, so the delayed call does not depend on this component still
    // existing when it runs.
    if (showBanner) DelayedCallHandler::DelayedCall([] { AdsManager::ShowSmallBanner(); }, 1);
}

void AdsDisabler::Start() {
    AdsManager::HideSmallBanner();
}

bool NetworkChecker::InternetStatus() {
    // Anything but None counts as online, whatever kind of network it is.
    return Device::GetReachability() != Reachability::None;
}

void InternetChecker::Describe(Class<InternetChecker>& type) {
    type.Field("ActiveEvent", &InternetChecker::ActiveEvent)
        .Field("UnactiveEvent", &InternetChecker::UnactiveEvent)
        .Operation("CheckInternet", &InternetChecker::CheckInternet);
}

}  // namespace dollhouse
