/*
 * Turns advertising progress into one-off analytics events. Init hooks onto the remote
 * configuration, which fills a list of named thresholds sorted from the highest down. Collect then
 * takes reached levels off that list, and a stored flag for each event keeps it from being logged
 * again in a later run.
 */
#include "framework/services/ads/revenue_level_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/analytics_manager.h"
#include "framework/services/analytics/remote_config.h"

namespace dollhouse {
namespace {

using Level = RevenueLevelAnalytics::Level;

/// From the highest down.
constinit RunLocal<std::vector<Level>> config;

bool CountsRevenue() {
    return Device::GetPlatform() == Platform::iOS;
}

}  // namespace

void RevenueLevelAnalytics::Init() {
    RemoteConfig::Update(&OnRemoteConfigUpdated);
}

// Gives the key VyrAdsRevenueLevel on iOS and VyrAdsDepthLevel elsewhere. It shares its test with
// Collect, so that the thresholds and the measure are of the same kind.
std::string RevenueLevelAnalytics::GetRevenueLevelKey() {
    return CountsRevenue() ? "Revenue" : "Depth";
}

void RevenueLevelAnalytics::OnRemoteConfigUpdated() {
    const auto levels = RemoteConfig::GetDictionary("VyrAds" + GetRevenueLevelKey() + "Level");
    // Without a dictionary the list stays as it was.
    if (!levels) return;
    config->clear();
    for (const auto& [name, value] : levels->items()) {
        if (value.is_number()) config->push_back({name, value.get<double>()});
    }
    std::ranges::stable_sort(*config, [](const Level& left, const Level& right) {
        return CompareOrderInDictionaryByValue(left, right) < 0;
    });
}

int RevenueLevelAnalytics::CompareOrderInDictionaryByValue(const Level& left, const Level& right) {
    return right.second < left.second ? -1 : left.second < right.second ? 1 : 0;
}

void RevenueLevelAnalytics::Collect(const AdImpression& impression) {
    const double measure = CountsRevenue() ? impression.lifetimeRevenue : impression.depth;
    // As the list descends, the first match is the highest level reached: thresholds 5, 2 and 1
    // with a measure of 3 give 2, and the next call gives 1.
    const auto reached = std::ranges::find_if(*config, [&](const Level& level) { return level.second <= measure; });
    if (reached == config->end()) return;
    // Copied first, because the erase invalidates reached.
    const std::string event = reached->first;
    config->erase(reached);
    const std::string key = "vyrAdsAnalytic" + event;
    if (Prefs::GetInt(key) != 0) return;
    Prefs::SetInt(key, 1);
    AnalyticsManager::Log(event,
                          AnalyticsFields{{"value", impression.lifetimeRevenue}, {"currency", std::string("USD")}});
}

}  // namespace dollhouse
