#include "engine/storage/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/storage/files.h"

namespace dollhouse {
namespace {

/// The open lock file; closing it lets the lock go.
struct Held {
    int file = -1;
    ~Held() {
        if (file >= 0) close(file);
    }
};
constinit RunLocal<Held> held;

}  // namespace

std::string DataLock::Path() {
    return Files::DataFolder() + "/lock";
}

void DataLock::Take() {
    if (held->file >= 0) return;
    const std::string path = Path();
    // Only another copy's lock stops the game: a folder that cannot be locked is played on, as well as it can be.
    const auto unlocked = [&](const std::string& reason) {
        Log::Warning("Cannot lock the data folder through " + path + ": " + reason +
                     "; another copy on the folder would not be stopped");
    };
    // Not inherited by programs that the game starts, which could otherwise keep it after the game has gone. The file
    // is left in place: only the lock on it counts, and the kernel drops that with the process.
    Files::MakeWay(path);
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) return unlocked(std::error_code(errno, std::generic_category()).message());
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return unlocked("it is not a regular file");
    }
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        close(file);
        if (error != EWOULDBLOCK) return unlocked(std::error_code(error, std::generic_category()).message());
        throw Refused("Another copy of the game is running on the data folder " + Files::DataFolder() +
                          "; this one saves nothing and closes",
                      Files::DataFolder());
    }
    held->file = file;
}

}  // namespace dollhouse
