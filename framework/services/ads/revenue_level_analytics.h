#pragma once

#include <string>
#include <utility>

#include "platform/mediation/ad_types.h"

namespace dollhouse {

/// Logs an event, once an installation, for each level of advertising that the remote configuration names.
class RevenueLevelAnalytics {
public:
    static void Init();
    static void OnRemoteConfigUpdated();
    /// Logs at most one level: the highest that is reached.
    static void Collect(const AdImpression& impression);
    static std::string GetRevenueLevelKey();

    /// An event's name and its threshold.
    using Level = std::pair<std::string, double>;
    /// Below zero when `left` goes first, which is when its threshold is the higher.
    static int CompareOrderInDictionaryByValue(const Level& left, const Level& right);
};

}  // namespace dollhouse
