#pragma once

#include <memory>
#include <string>

#include "platform/mediation/ad_types.h"

namespace dollhouse {

struct ApplicationInfo;

/// Fills the cross-promotion page with the first of the maker's applications in the store, and keeps it for two days.
class LastPageAd {
public:
    static void Init();
    static bool TryInitFromCache();
    static void OnMostImportantAppLoaded(const std::string& appId);
    static void OnApplicationInfoLoaded(const std::shared_ptr<ApplicationInfo>& info);

    /// What is promoted now; the maker itself until something else is known.
    static LastPageAdContent Content();
};

}  // namespace dollhouse
