#pragma once

#include <stdexcept>
#include <string>
#include <utility>

/// One copy of the game at a time on a data folder: two would write over each other's files.
namespace dollhouse::DataLock {

/// Another copy holds the data folder; the message says so in a line.
class Refused : public std::runtime_error {
public:
    Refused(const std::string& message, std::string folder) : std::runtime_error(message), _folder(std::move(folder)) {}
    /// The data folder that the other copy holds.
    const std::string& Folder() const { return _folder; }

private:
    std::string _folder;
};

/// Takes the lock on the data folder for the rest of the run, or throws Refused when another process holds it. The
/// lock goes when the application ends, or with the process however it dies. A folder where no lock can be taken is
/// used without one, with a warning.
void Take();

/// The file under the lock.
std::string Path();

}  // namespace dollhouse::DataLock
