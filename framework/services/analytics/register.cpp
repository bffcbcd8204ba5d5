
/*
 * Connects analytics to the registry: the remote configuration's back end and the start of both
 * event logs, the engine's before the first scene and the service's after it.
 */
#include "framework/services/analytics/register.h"
#include "engine/assets/registry.h"
#include "framework/services/analytics/analytics_logs.h"
#include "framework/services/analytics/config_service.h"
#include "platform/analytics/remote_values.h"

namespace dollhouse {

void RegisterAnalytics(Registry& registry) {
    // Contributed as a function, so the service, whose constructor starts the fetch, is made when
    // CreateBackend calls it.
    const auto create = [] { return std::make_shared<Vyr::ServiceBackends::ConfigService>(RemoteValues::Config()); };
    registry.Contribute(RemoteConfig::Backend{RemoteConfig::backend_name, create})
        .RunOnLoad(LoadGroup::BeforeFirstScene, Vyr::AnalyticsLog::AnalyticsEngineLog::Subscrbe)
        .RunOnLoad(LoadGroup::AfterFirstScene, Vyr::AnalyticsLog::AnalyticsServiceLog::Subscribe);
}

}  // namespace dollhouse
