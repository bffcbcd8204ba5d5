#pragma once

#include <limits>
#include <string>

#include "framework/core/ui/ordered_views.h"
#include "framework/core/ui/service_fade.h"
#include "platform/mediation/ad_types.h"

namespace dollhouse {

/// Decides where and when the banner shows: by scene, never during a fade, and only while no other ordered view is up.
/// Hand a new one to AdsManager::SetBannerLifecycle.
class BaseBannerLifecycle : public Object, public IFadeCallbackReceiver, public IOrderedView {
public:
    /// These override the scene's policy until the next fade to dark.
    void Show();
    void Hide();
    void SetPositionInternal(AdPosition position);

    void RefreshForCurrentScene();
    /// Places the banner for the active scene.
    void RestoreImpression();

    bool IsVisible() const { return visibleNow; }
    bool IsVisible(const std::string& scene_name) const;
    AdPosition GetPosition(const std::string& scene_name = "") const;
    bool IsAllowedToShow() const;

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

protected:
    /// Takes over the state of the predecessor, if there is one.
    explicit BaseBannerLifecycle(BaseBannerLifecycle* prevBehaviour);

    virtual bool IsVisibleOnScene(const std::string&) const { return true; }
    virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
    virtual AdPosition GetPositionOnScene(const std::string&) const { return AdPosition::BottomCenter; }
    /// Undefined hides the banner during fades.
    virtual AdPosition GetPositionOnScreenFade() const { return AdPosition::Undefined; }
    virtual void OnPositionChanged(AdPosition) {}

private:
    enum class Forcing { None, Visible, Hidden };

    void SetPositionNative(AdPosition position);
    void ShowInternal();
    void HideInternal();

    Forcing visibleByAPI = Forcing::None;
    AdPosition positionByAPI = AdPosition::Undefined;
    bool visibleNow = false;
    bool shouldVisible = false;
    bool screenIsFaded = false;
};

class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    /// Follows the current lifecycle.
    SmallBannerAdLifecycle();
    explicit SmallBannerAdLifecycle(BaseBannerLifecycle* prevBehaviour) : BaseBannerLifecycle(prevBehaviour) {}
};

}  // namespace dollhouse
