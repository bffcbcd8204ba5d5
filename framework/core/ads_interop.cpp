/*
 * Holds the advertising state that is shared through static methods: the supported kinds, whether
 * sounds are muted and whether a fullscreen advertisement is showing. The setters for the last two
 * also raise events, and both store the new value first, so a handler that asks again gets the
 * same answer as its argument.
 */
#include "framework/core/ads_interop.h"

#include "engine/device/device.h"

namespace dollhouse {
namespace {

struct Shared {
    SafeEvent<bool> mutedSoundsChange;
    SafeEvent<bool> fullscreenAdVisibilityChanged;
    bool muteSounds = false;
    bool fullscreenAdVisible = false;
    AdTypeFlags supportedAds = AdTypeFlags::Everything;
};

constinit RunLocal<Shared> shared;

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags) {
    // Answers the value just stored, whatever minimum was passed.
    return shared->supportedAds = supportedAds;
}

AdTypeFlags AdsInterop::supportedAds() {
    return shared->supportedAds;
}
void AdsInterop::SetSupportedAds(AdTypeFlags kinds) {
    shared->supportedAds = kinds;
}
bool AdsInterop::AllowAdditionalAd() {
    // Enabled kinds are the supported ones, so this is false once those are set to None.
    return enabledAds() != AdTypeFlags::None && Device::IsMobile();
}

bool AdsInterop::muteSounds() {
    return shared->muteSounds;
}
void AdsInterop::SetMuteSounds(bool mute) {
    if (std::exchange(shared->muteSounds, mute) != mute) shared->mutedSoundsChange.Invoke(mute);
}
SafeEvent<bool>& AdsInterop::OnMuteSoundsChanged() {
    return shared->mutedSoundsChange;
}

bool AdsInterop::isFullscreenAdVisible() {
    return shared->fullscreenAdVisible;
}
void AdsInterop::SetFullscreenAdVisible(bool visible) {
    shared->fullscreenAdVisible = visible;
    shared->fullscreenAdVisibilityChanged.Invoke(visible);
}
SafeEvent<bool>& AdsInterop::OnFullscreenAdVisibilityChanged() {
    return shared->fullscreenAdVisibilityChanged;
}

}  // namespace dollhouse
