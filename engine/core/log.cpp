#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <thread>

namespace dollhouse {
namespace {

struct Stream {
    Event<LogLine> onLine;
    bool telling = false;

    std::mutex mutex;
    std::thread::id mainThread;
    std::vector<LogLine> waiting;
};

constinit RunLocal<Stream> stream;

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    {
        const std::lock_guard lock(stream->mutex);
        stream->waiting.push_back({level, std::move(text)});
        if (std::this_thread::get_id() != stream->mainThread) return;
    }
    Flush();
}

void Log::Flush() {
    // What a listener logs waits for the next flush, so a listener that always logs cannot recurse.
    if (stream->telling) return;
    std::vector<LogLine> lines;
    {
        const std::lock_guard lock(stream->mutex);
        stream->mainThread = std::this_thread::get_id();
        lines.swap(stream->waiting);
    }
    stream->telling = true;
    for (const LogLine& line : lines) stream->onLine.Raise(line);
    stream->telling = false;
}

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, TypeName(typeid(exception)) + ": " + exception.what());
}

Event<LogLine>& Log::OnLine() {
    return stream->onLine;
}

std::string_view Log::LevelName(LogLevel level) {
    constexpr std::string_view Names[] = {"info", "warning", "error", "exception"};
    return Names[static_cast<int>(level)];
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"dollhouse::", "(anonymous namespace)::"}) {
        for (std::size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
    }
    return name;
}

}  // namespace dollhouse
