#pragma once

#include <string>

namespace dollhouse {

class Driver;

/// Carries out one line of the driver's language (docs/driver.md) and answers with one line of JSON.
/// `quit` only asks the application to quit.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace dollhouse
