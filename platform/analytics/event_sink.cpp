/*
 * Writes analytics events to files in the data folder and holds the two sinks, one for each
 * service. Send builds a JSON object, turns it into one line, makes room if the file would grow
 * past MaxBytes, and appends. Both accessors return the owning pointer by reference, so a caller
 * can put another sink in its place.
 */
#include "platform/analytics/event_sink.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

std::unique_ptr<IEventSink> FileNamed(const std::string& name) {
    return std::make_unique<EventFile>(Files::DataFolder() + "/analytics/" + name + ".jsonl");
}

struct Sinks {
    std::unique_ptr<IEventSink> service = FileNamed("service");
    std::unique_ptr<IEventSink> engine = FileNamed("engine");
};

constinit RunLocal<Sinks> sinks;

}  // namespace

void EventFile::Send(const std::string& name, const std::vector<EventParameter>& parameters) {
    DataJson event = {{"time", std::chrono::system_clock::to_time_t(Clock::Now())}, {"event", name}};
    // The platform is added only when device statistics are on and tracking is not limited.
    if (deviceStatsEnabled && !limitUserTracking) event["platform"] = Device::PlatformName();
    for (const EventParameter& parameter : parameters) {
        // Visiting the variant keeps the type, so numbers stay numbers in the JSON. An event
        // without parameters gets no "parameters" key.
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Without indentation, and with line breaks in strings escaped, an event is exactly one line.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string line = event.dump(-1, ' ', false, DataJson::error_handler_t::replace) + '\n';
    // Half the limit is the most a line may take, so that it fits beside the half kept below.
    if (line.size() > MaxBytes / 2) return Log::Warning("Analytics: the event " + name + " is too large to keep");

    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(_path, missing);
    // A file that does not exist yet reports an error here and needs no trimming.
    if (!missing && size + line.size() > MaxBytes) {
        const std::string old = Files::Read(_path).value_or("");
        // The search starts MaxBytes / 2, or 65536 bytes, before the end and goes on to the next
        // line break, so the kept part begins with a whole line. A file of 131000 bytes is
        // searched from 65464.
        const std::size_t cut = old.find('\n', old.size() - std::min(old.size(), MaxBytes / 2));
        // If the trimmed file cannot be written, the event is dropped and the file does not grow
        // past its limit.
        if (!Files::Replace(_path, cut == std::string::npos ? "" : old.substr(cut + 1))) return;
    }
    // Never waiting for a reader, as a stream would at a named pipe; a failure has its line.
    Files::Append(_path, line);
}

std::unique_ptr<IEventSink>& AnalyticsService::Sink() {
    return sinks->service;
}

std::unique_ptr<IEventSink>& EngineAnalytics::Sink() {
    return sinks->engine;
}

}  // namespace dollhouse
