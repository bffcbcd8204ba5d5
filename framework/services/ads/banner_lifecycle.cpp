/*
 * Decides whether the small banner shows and where, from three sources: a forced choice, the
 * scene's own rule and the screen fade. Show, Hide and SetPositionInternal record a forced choice
 * that lasts until the next fade begins; RestoreImpression works out the result when the screen is
 * visible again. A wanted banner is handed to OrderedViewsManager, and OnVisibilityChanged then
 * switches the actual view through AdsManager.
 */
#include "framework/services/ads/banner_lifecycle.h"

#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "framework/core/enum_text.h"
#include "framework/services/ads/ads_log.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {
namespace {

bool Refuse(const std::string& reason) {
    AdsLog::Info("Banner not visible: " + reason);
    return false;
}

}  // namespace

BaseBannerLifecycle::BaseBannerLifecycle(BaseBannerLifecycle* prevBehaviour) {
    if (prevBehaviour) {
        // The old lifecycle stops receiving fades before this one starts, so the two do not both
        // act on the same fade. The choices made so far carry over.
        ServiceFade::RemoveReceiver(prevBehaviour);
        visibleNow = prevBehaviour->visibleNow;
        shouldVisible = prevBehaviour->shouldVisible;
        visibleByAPI = prevBehaviour->visibleByAPI;
        positionByAPI = prevBehaviour->positionByAPI;
    }
    ServiceFade::AddReceiver(this);
}

SmallBannerAdLifecycle::SmallBannerAdLifecycle() : BaseBannerLifecycle(&AdsManager::smallBannerLifecycle()) {}

void BaseBannerLifecycle::Show() {
    visibleByAPI = Forcing::Visible;
    AdsLog::Info("Force show banner until end of scene");
    // While the screen is dark the choice is only stored; OnScreenBecameFullyVisible applies it
    // through RestoreImpression.
    if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    visibleByAPI = Forcing::Hidden;
    AdsLog::Info("Force hide banner until end of scene");
    if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(AdPosition position) {
    positionByAPI = position;
    AdsLog::Info("Force change banner position to " + EnumText(position) + " until end of scene");
    if (!screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    visibleByAPI = Forcing::None;
    positionByAPI = AdPosition::Undefined;
    RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
    if (screenIsFaded) return;
    const std::string scene = SceneLoaderBase::GetCurrentSceneName();
    if (!IsVisible(scene)) return HideInternal();
    const AdPosition position = GetPosition(scene);
    AdsLog::Info("Banner can be visible with position " + EnumText(position));
    SetPositionNative(position);
    ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) const {
    // A forced choice comes before the scene's rule, so a forced banner shows even on zero_scene.
    if (visibleByAPI == Forcing::Visible) return true;
    if (visibleByAPI == Forcing::Hidden) return Refuse("lifecycle is overridden until end of scene.");
    if (scene_name != SceneLoaderBase::zero_scene && IsVisibleOnScene(scene_name)) return true;
    return Refuse("Scene " + scene_name + " in lifecycle black list");
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) const {
    if (positionByAPI != AdPosition::Undefined) return positionByAPI;
    return scene_name.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene_name);
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
    // A lifecycle that has been replaced is turned away without a log line.
    if (this != &AdsManager::smallBannerLifecycle()) return false;
    if (!Device::IsMobile()) return Refuse("current runtime platform not supported!");
    if (!AdsManager::bannerView()) return Refuse("the banner view is not created yet");
    return AdsManager::IsAdsEnabled(AdTypeFlags::Small) || Refuse("the mediation manager has the banner disabled");
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    // Forced choices end here, at the start of the fade; those made while it is dark hold for the
    // next scene.
    visibleByAPI = Forcing::None;
    positionByAPI = AdPosition::Undefined;
    screenIsFaded = true;
    const AdPosition position = GetPositionOnScreenFade();
    if (position == AdPosition::Undefined) {
        AdsLog::Info("Banner Hidden on screen began to get dark");
        HideInternal();
    } else if (IsAllowedToShow()) {
        AdsManager::bannerView()->SetPosition(position);
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    screenIsFaded = false;
    RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // Without the comparison, repeated reports would raise the shown or hidden event again each
    // time.
    if (!shouldVisible || visible == visibleNow) return;
    if (!AdsManager::bannerView()) return AdsLog::Warning("Banner requested, but its view is not created yet");
    visibleNow = visible;
    AdsLog::Info(visible ? "Banner requested to show" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::SetPositionNative(AdPosition position) {
    if (AdsManager::bannerView()) AdsManager::bannerView()->SetPosition(position);
    // A throw from the hook is logged and goes no further, so RestoreImpression still reaches
    // ShowInternal.
    try {
        OnPositionChanged(position);
    } catch (const std::exception& e) {
        VyrDebugExtensions::Exception(VyrDebug::ADS, "On position changed", e);
    }
}

void BaseBannerLifecycle::ShowInternal() {
    // Set before AddView, because OnVisibilityChanged ignores reports while it is false. If
    // showing is refused it stays true.
    shouldVisible = true;
    if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    // Both flags fall before RemoveView, so a report during the removal is ignored. The hidden
    // event follows even if the banner was already hidden.
    visibleNow = false;
    shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

}  // namespace dollhouse
