#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/call_stack.h"

namespace dollhouse {

/// The form in which the framework logs what it catches: "PREFIX TYPE - MESSAGE", with the stack trace of the
/// exception from its throw up to the catching place.
class CatchedException : public std::runtime_error, public HasStackTrace {
public:
    CatchedException(std::string_view prefix, const std::exception& e);

    /// The wrapped exception's trace without the frames below the catching place, which every caught exception of
    /// that place shares, and a last line "^^^".
    std::string StackTrace() const override { return _stackTrace; }

    static void Log(std::string_view prefix, const std::exception& e);

private:
    std::string _stackTrace;
};

/// Runs a callback; an exception is logged under the prefix and goes no further. Answers whether there was none.
template <class F>
bool Catching(std::string_view prefix, F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& e) {
        CatchedException::Log(prefix, e);
        return false;
    }
}

}  // namespace dollhouse
