#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace dollhouse {

/// The form in which the framework logs what it catches: "PREFIX TYPE - MESSAGE".
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);

    static void Log(std::string_view prefix, const std::exception& e);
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
