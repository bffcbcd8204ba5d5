#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "framework/core/ui/canvas_constructor.h"
#include "platform/mediation/provider.h"

namespace dollhouse {

/// The advertising page of the testers' window. While it is open, interstitials are not paced.
class HiddenMenuAdsExtension final : public Object {
public:
    static void AddAdsInfo(std::string& builder);
    static void AddDebugModeToggle(Ref<RectTransform> parent);
    static float OnCreateMenu(Ref<RectTransform> parent, float contentHeight);
    static void OnClosedMenu();

private:
    /// The status lines of one format. Its subscriptions end with it.
    class AdFormat final : public Object {
    public:
        void Follow(AdNotices& notices);
        void UpdateLastNetwork(const std::string& network);
        /// Once, at the next close.
        void RefreshAfterClose();
        void OnShown();
        void OnCompleted();
        void OnClosed();

        AdType type = AdType::Banner;
        bool completeCalled = false;
        Ref<Text> adStatus;
        Ref<InputField> lastAdNetwork;
        Ref<Text> adReadyInfo;
    };

    float OnCreateMenuInstance(Ref<RectTransform> parent, float y);
    float CreateFormatScope(AdType type, float y);
    void AddShowControl(AdType type, Ref<RectTransform> row);
    void AddPlacementControls(Ref<RectTransform> row);
    void AddToolButtons(Ref<RectTransform> row);
    void FollowAds();
    void LeaveRoomForBanner(bool bottom);
    AdFormat& Format(AdType type) { return adFormats.at(static_cast<std::size_t>(type)); }

    Ref<RectTransform> contentRect;
    Ref<Toggle> bannerDownToggle;
    std::array<AdFormat, 3> adFormats;
    int interstiitalInterval = 0;
};

}  // namespace dollhouse
