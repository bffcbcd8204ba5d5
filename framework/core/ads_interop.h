#pragma once

#include "framework/core/safe_event.h"

namespace dollhouse {

enum class AdTypeFlags {
    None = 0,
    Small = 1,
    Interstitial = 2,
    Rewarded = 4,
    Native = 8,
    MediumRectangle = 16,
    Everything = 31
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}

/// What the advertising service and the rest of the framework need to know of each other.
class AdsInterop {
public:
    /// Stores the supported kinds, which are all of them until then, and answers them.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);
    static AdTypeFlags supportedAds();
    static void SetSupportedAds(AdTypeFlags kinds);
    static AdTypeFlags enabledAds() { return supportedAds(); }
    static AdTypeFlags minimumAds() { return AdTypeFlags::None; }
    static bool AllowAdditionalAd();

    static bool muteSounds();
    /// Raises its event only on a change.
    static void SetMuteSounds(bool mute);
    static SafeEvent<bool>& OnMuteSoundsChanged();

    static bool isFullscreenAdVisible();
    /// Raises its event every time, which is how those waiting learn of an advertisement that failed to show.
    static void SetFullscreenAdVisible(bool visible);
    static SafeEvent<bool>& OnFullscreenAdVisibilityChanged();
};

}  // namespace dollhouse
