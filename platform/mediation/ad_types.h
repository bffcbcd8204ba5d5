#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace dollhouse {

enum class AdType { Banner, Interstitial, Rewarded };

inline EnumNames<AdType> NamesOf(AdType) {
    return {{"Banner", AdType::Banner}, {"Interstitial", AdType::Interstitial}, {"Rewarded", AdType::Rewarded}};
}

/// The type's bit in a set of formats.
constexpr int FormatBit(AdType type) {
    return 1 << static_cast<int>(type);
}

enum class AdPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined = 7 };

inline EnumNames<AdPosition> NamesOf(AdPosition) {
    using enum AdPosition;
    return {{"TopCenter", TopCenter},       {"TopLeft", TopLeft},       {"TopRight", TopRight},
            {"BottomCenter", BottomCenter}, {"BottomLeft", BottomLeft}, {"BottomRight", BottomRight},
            {"Undefined", Undefined}};
}

constexpr bool IsBottomRow(AdPosition position) {
    return position > AdPosition::TopRight;
}

enum class AdSize { Unset, Banner, Leaderboard };

enum class ConsentStatus { Undefined, Accepted, Denied };

inline EnumNames<ConsentStatus> NamesOf(ConsentStatus) {
    using enum ConsentStatus;
    return {{"Undefined", Undefined}, {"Accepted", Accepted}, {"Denied", Denied}};
}

struct AdImpression {
    /// The network, and the creative in parentheses if it is known.
    std::string Source() const { return creativeId.empty() ? network : network + "(" + creativeId + ")"; }

    AdType type = AdType::Banner;
    std::string network;
    std::string creativeId;
    /// These two count from the installation on.
    double lifetimeRevenue = 0;
    int depth = 0;
};

/// Another of the maker's applications, or the maker itself.
struct LastPageAdContent {
    std::string headline;
    std::string adText;
    std::string destinationURL;
    std::string imageURL;
    std::string iconURL;
};

/// How a manager's initialisation ended.
struct InitialConfiguration {
    std::string managerId;
    bool testMode = false;
};

}  // namespace dollhouse
