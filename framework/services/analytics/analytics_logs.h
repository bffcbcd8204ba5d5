#pragma once

#include <string>

#include "framework/core/analytics_manager.h"
#include "platform/analytics/event_sink.h"

namespace dollhouse {

namespace Vyr::AnalyticsLog {

/// Forwards events to the analytics service, within its limits. Only one run in several reports its screens.
class AnalyticsServiceLog {
public:
    static constexpr int screenViewReduceFactor = 10;

    static void Subscribe();
    static void Log(const std::string& _event, const AnalyticsFields* fields);
    /// Throws for a whole number beyond 32 bits.
    static EventParameter GetParameter(const AnalyticsFields::value_type& item);
    static void RefreshCollectScreenViewEvent();
};

/// Forwards every event, uncut, to the engine's own analytics.
class AnalyticsEngineLog {
public:
    static void Subscrbe();
    static void Log(const std::string& _event, const AnalyticsFields* fields);
};

}  // namespace Vyr::AnalyticsLog

}  // namespace dollhouse
