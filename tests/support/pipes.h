#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace dollhouse {

/// Named pipes in place of files. Whoever opens one waits for the other end; should an open still wait after a few
/// seconds, the pipes let it go, so that a test fails where the game would hang.
class Pipes {
public:
    explicit Pipes(const std::vector<std::string>& paths) : _paths(paths) {
        for (const std::string& path : paths) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make " + path);
        }
        // One that was let go to write writes to a pipe that nobody reads.
        _pipeSignal = signal(SIGPIPE, SIG_IGN);
        _watch = std::thread([this] {
            for (int tick = 0; !_done; ++tick, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
                if (tick < 300) continue;
                for (const std::string& path : _paths) {
                    // Opening the writing end without waiting succeeds only when a reader waits.
                    // What stands there now may be a file that took the place of the pipe.
                    if (const int end = open(path.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) {
                        struct stat status {};
                        if (fstat(end, &status) == 0 && S_ISFIFO(status.st_mode)) _waited = true;
                        close(end);
                    }
                    // A writer let go this way is still there to read from, or has left what it wrote.
                    if (const int end = open(path.c_str(), O_RDONLY | O_NONBLOCK); end >= 0) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        struct stat status {};
                        char byte = 0;
                        if (fstat(end, &status) == 0 && S_ISFIFO(status.st_mode) && read(end, &byte, 1) != 0)
                            _waited = true;
                        close(end);
                    }
                }
            }
        });
    }
    ~Pipes() {
        _done = true;
        _watch.join();
        signal(SIGPIPE, _pipeSignal);
    }

    /// Whether anyone waited at one of them, to read or to write.
    bool Waited() const { return _waited; }

private:
    std::vector<std::string> _paths;
    std::atomic<bool> _done = false;
    std::atomic<bool> _waited = false;
    sighandler_t _pipeSignal;
    std::thread _watch;
};

}  // namespace dollhouse
