#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dollhouse {

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// Where analytics events go.
class IEventSink {
public:
    virtual ~IEventSink() = default;

    virtual void Send(const std::string& name, const std::vector<EventParameter>& parameters = {}) = 0;

    bool limitUserTracking = false;
    bool deviceStatsEnabled = true;
};

/// Keeps the events on this device, a line of JSON each. When the file is full its older half is dropped.
class EventFile final : public IEventSink {
public:
    static constexpr std::size_t MaxBytes = 128 << 10;

    explicit EventFile(std::string path) : _path(std::move(path)) {}

    void Send(const std::string& name, const std::vector<EventParameter>& parameters = {}) override;

private:
    std::string _path;
};

namespace AnalyticsService {

constexpr const char* ScreenViewEvent = "screen_view";
constexpr const char* ScreenClassParameter = "screen_class";
constexpr const char* ScreenNameParameter = "screen_name";

/// The file analytics/service.jsonl under the data folder, unless it is replaced.
std::unique_ptr<IEventSink>& Sink();

}  // namespace AnalyticsService

namespace EngineAnalytics {

/// The file analytics/engine.jsonl under the data folder, unless it is replaced.
std::unique_ptr<IEventSink>& Sink();

}  // namespace EngineAnalytics

}  // namespace dollhouse
