#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mediation/provider.h"

namespace dollhouse {

/// What assets/settings/mediation.json says.
struct MediationPreset {
    int allowedFormats = 0;
    std::vector<std::string> managerIds;
    AdSize bannerSize = AdSize::Unset;
    bool debugMode = false;
    int interstitialInterval = 0;
};

/// What may change while the game runs. Intervals are in seconds of real time.
struct MediationSettings {
    bool debugMode = false;
    int interstitialInterval = 0;
    int bannerRefreshInterval = 30;
    bool muteAdSounds = false;
    bool eventsOnMainThread = false;
    bool allowInterstitialWhenVideoCostsAreLower = false;
    std::string audience = "Children";
    ConsentStatus userConsent = ConsentStatus::Denied;
};

/// The way to the advertising provider: its configuration, its managers and the pacing that they share.
namespace Mediation {

constexpr const char* Name = "Mediation";
constexpr const char* Version = "1.0";
constexpr const char* DataProcessingExtra = "social_data_processing";
constexpr const char* AdvertiserTrackingExtra = "advertiser_tracking";

MediationPreset& Preset();
MediationSettings& Settings();
/// In place of the placeholder provider, for the managers built from now on.
void SetProvider(std::unique_ptr<IMediationProvider> provider);

/// The manager of the request's id, made unless it exists; it lasts for the run. The listeners are then told.
IMediationManager& Build(const ManagerRequest& request,
                         const std::vector<Handler<InitialConfiguration>>& listeners = {});
/// Null until it is built. The main manager is the first.
IMediationManager* FindManager(int index = 0);

void RestartInterstitialInterval();
bool IsInterstitialDue();
/// Logs whether the preset can work.
void ValidateIntegration();

}  // namespace Mediation

}  // namespace dollhouse
