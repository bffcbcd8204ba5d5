#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/event.h"

namespace dollhouse {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// The engine's log stream. Any thread may write; listeners are told on the main thread.
namespace Log {

void Write(LogLevel level, std::string text);
inline void Info(std::string text) {
    Write(LogLevel::Info, std::move(text));
}
inline void Warning(std::string text) {
    Write(LogLevel::Warning, std::move(text));
}
inline void Error(std::string text) {
    Write(LogLevel::Error, std::move(text));
}
/// Writes the exception's type and message.
void Exception(const std::exception& exception);

Event<LogLine>& OnLine();

/// Tells the listeners of the lines that other threads wrote. The first call of a run names the main thread.
void Flush();

/// "info", "warning", "error" or "exception".
std::string_view LevelName(LogLevel level);

}  // namespace Log

/// A type's name as written in the code, without the project's namespace.
std::string TypeName(const std::type_info& type);

/// Runs a callback; an exception is logged and goes no further. Answers whether the callback ran to its end.
template <class F>
bool Guarded(F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}  // namespace dollhouse
