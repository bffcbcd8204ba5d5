/*
 * Puts a socket, a link and a folder where LoadBinary expects a file, and checks which reason
 * reaches the log. A file that is not there is told apart from one that cannot be read.
 */
#include "world/saves/app_save_load.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

/// A listening socket at the path, closed with it.
class Socket {
public:
    explicit Socket(const std::string& path) : _handle(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // copy adds no terminator; leaving out the last byte keeps a zero from the empty address
        // at the end.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        // Binding is what makes the socket's entry in the folder.
        if (bind(_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot make " + path);
    }
    ~Socket() { close(_handle); }

private:
    int _handle;
};

TEST(AppIOMono, EveryFailedReadButAMissingFileSaysWhy) {
    TestApp app;
    AppIOMono files;
    const std::string folder = files.IOPath();
    const Socket socket(folder + "/Socket.qv0");
    // The link points at itself, so following it can never end.
    std::filesystem::create_symlink(folder + "/Loop.qv0", folder + "/Loop.qv0");
    std::filesystem::create_directory(folder + "/Folder.qv0");
    const std::pair<const char*, const char*> failures[] = {{"Socket.qv0", "it is not a regular file"},
                                                            {"Loop.qv0", "Too many levels of symbolic links"},
                                                            {"Folder.qv0", "it is not a regular file"}};
    for (const auto& [name, reason] : failures) {
        // Without this a line from an earlier round could satisfy the check.
        app.log.clear();
        EXPECT_FALSE(files.LoadBinary(name));
        EXPECT_TRUE(app.Logged("Cannot read " + folder + "/" + name + ": " + reason)) << name;
        EXPECT_FALSE(app.Logged("No file exist")) << name;
    }
    app.log.clear();
    EXPECT_FALSE(files.LoadBinary("Missing.qv0"));
    EXPECT_TRUE(app.Logged("No file exist"));
    EXPECT_FALSE(app.Logged("Cannot read"));
}

}  // namespace
}  // namespace dollhouse
