/*
 * Queues log lines from any thread under a mutex and hands them to the listeners in Flush, which
 * Write calls itself when it runs on the thread that flushed last. Lines from other threads, and
 * those that listeners log while being told, stay queued for a later flush. The name functions
 * turn compiler type names into readable ones, and exception lines begin with such a name.
 */
#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/call_stack.h"

namespace dollhouse {
namespace {

struct Stream {
    Event<LogLine> onLine;
    bool telling = false;

    std::mutex mutex;
    // Until the first Flush this is the id of no thread, so earlier lines only queue.
    std::thread::id mainThread;
    std::vector<LogLine> waiting;
};

constinit RunLocal<Stream> stream;

}  // namespace

void Log::Write(LogLevel level, std::string text, std::string stackTrace) {
    {
        const std::lock_guard lock(stream->mutex);
        stream->waiting.push_back({level, std::move(text), std::move(stackTrace)});
        if (std::this_thread::get_id() != stream->mainThread) return;
    }
    // Flush locks the same non-recursive mutex, so the lock above must have been released by now.
    Flush();
}

void Log::Flush() {
    // What a listener logs waits for the next flush, so a listener that always logs cannot recurse.
    if (stream->telling) return;
    std::vector<LogLine> lines;
    {
        const std::lock_guard lock(stream->mutex);
        stream->mainThread = std::this_thread::get_id();
        // Taking the whole queue lets listeners run without the lock, so they can call Write
        // themselves.
        lines.swap(stream->waiting);
    }
    stream->telling = true;
    for (const LogLine& line : lines) stream->onLine.Raise(line);
    stream->telling = false;
}

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, TypeName(typeid(exception)) + ": " + exception.what(), StackTraceOf(exception));
}

Event<LogLine>& Log::OnLine() {
    return stream->onLine;
}

std::string_view Log::LevelName(LogLevel level) {
    constexpr std::string_view Names[] = {"info", "warning", "error", "exception"};
    return Names[static_cast<int>(level)];
}

namespace {

std::string Readable(const char* mangled) {
    // The demangler allocates its result with malloc, hence free; it gives null for a name it
    // cannot read, which is then returned unchanged.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    return readable ? readable.get() : mangled;
}

}  // namespace

std::string Demangled(const char* mangled) {
    std::string name = Readable(mangled);
    for (const std::string_view noise : {"dollhouse::", "(anonymous namespace)::"}) {
        for (std::size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
    }
    return name;
}

std::string TypeName(const std::type_info& type) {
    return Demangled(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The last "::" outside the arguments of a template.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '<' || name[at] == '(') ++depth;
        if (name[at] == '>' || name[at] == ')') --depth;
        // For "std::vector<int, std::allocator<int> >" only the first "::" is at depth 0, which
        // leaves "vector<int, std::allocator<int> >".
        if (depth == 0 && name.compare(at, 2, "::") == 0) start = at + 2;
    }
    return name.substr(start);
}

std::string FullTypeName(const std::type_info& type) {
    return Readable(type.name());
}

}  // namespace dollhouse
