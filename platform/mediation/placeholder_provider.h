#pragma once

#include <memory>

#include "platform/mediation/provider.h"

namespace dollhouse {

/// The provider that the game ships with. It has nothing to show unless the device profile sets "test_ads"; then it
/// draws the templates under "ads/", and fails at the step that "test_ads_failure" names.
class PlaceholderProvider final : public IMediationProvider {
public:
    std::unique_ptr<IMediationManager> CreateManager(const ManagerRequest& request) override;
};

}  // namespace dollhouse
