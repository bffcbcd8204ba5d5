/*
 * Passes logged events on to two analytics back ends, each of which subscribes its own Log to the
 * analytics manager's event. The service log cuts names and texts to its limits, checks number
 * ranges and may leave out screen events for the run, as a random draw decides. The engine log
 * sends names and texts at full length. Both build their parameters with the same helpers, which
 * widen numbers and turn other values into text.
 */
#include "framework/services/analytics/analytics_logs.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/text_cuts.h"
#include "engine/device/device.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"
#include "platform/analytics/remote_values.h"

namespace dollhouse {

namespace Vyr::AnalyticsLog {
namespace {

/// Its first letter is the Cyrillic one, as it is on the server.
constexpr const char* ReduceFactorKey = "\u0421uttingScreenViewEvent";
constexpr const char* ScreenEvent = "LogScreen";
constexpr const char* MessageField = AnalyticsManager::default_field_name;
constexpr std::size_t TextLimit = 100;

struct Sampling {
    bool collectScreenView = true;
};

// Starts out collecting, until the first refresh has drawn.
constinit RunLocal<Sampling> sampling;

// Throws for a field without a value, so a caller that wants to send such a field must deal with
// it beforehand, as GetParameter does.
std::string TextOf(const AnalyticsValue& value) {
    const auto text = []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
            throw std::invalid_argument("a field has no value");
        } else if constexpr (std::is_same_v<T, bool>) {
            return BoolText(held);
        } else {
            return fmt::format("{}", held);
        }
    };
    return std::visit(text, value);
}

// Widens a 32-bit whole number to 64 bits and a float to double. Whatever else comes here turns
// into text, a 64-bit number or a double included.
EventParameter EngineParameter(const AnalyticsFields::value_type& item) {
    const auto& [name, value] = item;
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return {name, std::int64_t{*whole}};
    if (const auto* real = std::get_if<float>(&value)) return {name, double{*real}};
    return {name, TextOf(value)};
}

void ListenOnce(const AnalyticsManager::EventHandler& handler) {
    // Removing first keeps a repeated subscription from delivering each event twice.
    AnalyticsManager::OnLogEvent().Remove(handler);
    AnalyticsManager::OnLogEvent().Add(handler);
}

}  // namespace

void AnalyticsServiceLog::Subscribe() {
    dollhouse::Log::Info("Analytics service back end started");
    ListenOnce(&Log);
    RefreshCollectScreenViewEvent();
    RemoteSettings::OnUpdated().Add(&RefreshCollectScreenViewEvent);
}

// Draws anew at each call, so an update of the remote settings can change the choice in mid-run. A
// factor of 10 collects when the draw from Range(0, 10) is 0; a factor of 1 or less collects
// without a draw.
void AnalyticsServiceLog::RefreshCollectScreenViewEvent() {
    const int factor = RemoteSettings::GetInt(ReduceFactorKey, screenViewReduceFactor);
    sampling->collectScreenView = factor <= 1 || Random::Range(0, factor) == 0;
}

void AnalyticsServiceLog::Log(const std::string& _event, const AnalyticsFields* fields) {
    Guarded([&] {
        const std::string name = FirstCharacters(_event, AnalyticsManager::event_name_limit);
        // An event without fields goes out by its name alone, before the screen handling, which
        // needs the message field.
        if (!fields || fields->empty()) return AnalyticsService::Sink()->Send(name);
        const bool isScreen = name == ScreenEvent;
        if (isScreen && !sampling->collectScreenView) return;
        std::vector<EventParameter> parameters;
        if (isScreen) {
            parameters.push_back({AnalyticsService::ScreenClassParameter, "game.scene"});
            parameters.push_back({AnalyticsService::ScreenNameParameter, TextOf(fields->at(MessageField))});
        }
        // The message has already gone out as the screen's name, so it is not sent a second time
        // under its own.
        for (const auto& item : *fields) {
            if (!isScreen || item.first != MessageField) parameters.push_back(GetParameter(item));
        }
        AnalyticsService::Sink()->Send(isScreen ? AnalyticsService::ScreenViewEvent : name, parameters);
    });
}

// Takes the cases that EngineParameter would treat differently first: no value becomes 0 instead
// of an exception, and 64-bit numbers and doubles stay numbers instead of becoming text. A 64-bit
// 3000000000 throws, while 5 passes.
EventParameter AnalyticsServiceLog::GetParameter(const AnalyticsFields::value_type& item) {
    const auto& [name, value] = item;
    if (std::holds_alternative<std::monostate>(value)) return {name, std::int64_t{0}};
    if (const auto* wide = std::get_if<std::int64_t>(&value)) {
        if (!std::in_range<std::int32_t>(*wide)) throw std::overflow_error(name + " does not fit 32 bits");
        return {name, *wide};
    }
    if (const auto* real = std::get_if<double>(&value)) return {name, *real};
    EventParameter parameter = EngineParameter(item);
    // Trimmed before the cut, so that leading blanks do not use up the 100 characters.
    if (auto* text = std::get_if<std::string>(&parameter.value)) *text = FirstCharacters(Trim(*text), TextLimit);
    return parameter;
}

void AnalyticsEngineLog::Subscrbe() {
    AwakeStatic::Done(typeid(AnalyticsEngineLog));
    // The sink is set up before the handler is added, so that no event comes through this
    // subscription ahead of these settings.
    if (Device::GetPlatform() == Platform::iOS) {
        EngineAnalytics::Sink()->limitUserTracking = true;
        EngineAnalytics::Sink()->deviceStatsEnabled = false;
    }
    ListenOnce(&Log);
}

void AnalyticsEngineLog::Log(const std::string& _event, const AnalyticsFields* fields) {
    try {
        std::vector<EventParameter> parameters;
        // A screen event is reduced to its message, sent as "screen"; its other fields are
        // dropped.
        if (fields && !fields->empty() && _event == ScreenEvent) {
            parameters.push_back({"screen", TextOf(fields->at(MessageField))});
        } else if (fields) {
            for (const auto& item : *fields) parameters.push_back(EngineParameter(item));
        }
        EngineAnalytics::Sink()->Send(_event, parameters);
    } catch (const std::exception& e) {
        // An exception while the parameters are built, such as for a field without a value, ends
        // here: the event is reported as failed and not sent.
        VyrDebugExtensions::Exception(VyrDebug::Analytics, "Engine analytics", e);
    }
}

}  // namespace Vyr::AnalyticsLog

}  // namespace dollhouse
