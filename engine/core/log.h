#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/event.h"

namespace dollhouse {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    /// For an exception, where it was thrown, one line a frame; empty when that is not known and for other lines.
    std::string stackTrace;
};

/// The engine's log stream. Any thread may write; listeners are told on the main thread.
namespace Log {

void Write(LogLevel level, std::string text, std::string stackTrace = {});
inline void Info(std::string text) {
    Write(LogLevel::Info, std::move(text));
}
inline void Warning(std::string text) {
    Write(LogLevel::Warning, std::move(text));
}
inline void Error(std::string text) {
    Write(LogLevel::Error, std::move(text));
}
/// Writes the exception's type and message, with its stack trace.
void Exception(const std::exception& exception);

Event<LogLine>& OnLine();

/// Tells the listeners of the lines that other threads wrote. The first call of a run names the main thread.
void Flush();

/// "info", "warning", "error" or "exception".
std::string_view LevelName(LogLevel level);

}  // namespace Log

/// A type's name as written in the code, without the project's namespace.
std::string TypeName(const std::type_info& type);
/// A type's name alone, without any namespace or enclosing class: "out_of_range" for std::out_of_range.
std::string ShortTypeName(const std::type_info& type);
/// A type's name with every namespace, the project's included.
std::string FullTypeName(const std::type_info& type);
/// A mangled name, of a type or a function, as written in the code and without the project's namespace.
std::string Demangled(const char* mangled);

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
