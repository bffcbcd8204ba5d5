/*
 * Checks that one process at a time can use a data folder, by running real second processes. A
 * forked child builds an Application on the same folder and so holds the lock, while the parent
 * tries to launch. Pipes tell the parent when the child has got far enough, and waitpid tells it
 * when the child is gone. The apps are created with Later, so that the folder can be prepared and
 * the fork made before anything is launched.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "engine/register.h"
#include "engine/storage/data_lock.h"
#include "engine/storage/files.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

// A second copy on the folder changes nothing there, not even the change that the first one left half done; once the
// first has ended, however it ended, the folder is free again.
TEST(DataLock, OneCopyAtATimeOnADataFolder) {
    TestApp app(RegisterEngine, TestApp::Later());
    app.folder.Write("data/files/Floor.qv0", "old");
    app.folder.Write("data/files/Floor.qv0.tmp", "new");
    // Together with the .tmp file this is a change half done: the new contents are written and the
    // journal names the file, but the old contents are still in place.
    app.folder.Write("data/change.journal", "files/Floor.qv0\n");

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    if (first == 0) {
        const Application holder(app.options, [](Registry&) {});
        if (write(ready[1], "1", 1) != 1) _exit(1);
        while (true) pause();
    }
    char byte = 0;
    // Blocks until the child has built its Application, so the launch below surely meets a held
    // lock.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_THROW(
        {
            try {
                app.Launch();
            } catch (const DataLock::Refused& refused) {
                EXPECT_THAT(refused.what(), testing::HasSubstr("Another copy of the game is running"));
                // Rethrown so that EXPECT_THROW can check the type after the message has been
                // checked here.
                throw;
            }
        },
        DataLock::Refused);
    EXPECT_EQ(app.folder.Read("data/files/Floor.qv0"), "old");
    EXPECT_EQ(app.folder.Read("data/files/Floor.qv0.tmp"), "new");
    EXPECT_TRUE(app.folder.Has("data/change.journal"));

    // SIGKILL lets no destructor run, so the lock has to be freed by the system itself.
    kill(first, SIGKILL);
    int status = 0;
    // The lock may be held until the process has really ended, so the launch has to wait for that.
    ASSERT_EQ(waitpid(first, &status, 0), first);
    app.Launch();
    EXPECT_EQ(app.folder.Read("data/files/Floor.qv0"), "new") << "the change is finished by the copy that runs";
    // Launching over a running app and launching after a quit must both get the lock again.
    app.Launch();
    app.Quit();
    app.Launch();
    close(ready[0]);
    close(ready[1]);
}

// A program that the game starts, such as the opener of a link, may well outlive it: the next launch is not refused.
TEST(DataLock, AProgramThatTheGameStartedDoesNotKeepTheLock) {
    TestApp app(RegisterEngine, TestApp::Later());
    int started[2];
    // Close-on-exec keeps the pipe out of the started program, which would otherwise hold its ends
    // open.
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    const pid_t game = fork();
    if (game == 0) {
        const Application holder(app.options, [](Registry&) {});
        pid_t opener = 0;
        char sleep[] = "sleep", seconds[] = "60";
        char* const arguments[] = {sleep, seconds, nullptr};
        // A started program inherits the descriptors not marked close-on-exec, and a lock taken
        // with flock lasts as long as any copy of its descriptor is open.
        if (posix_spawnp(&opener, "sleep", nullptr, nullptr, arguments, environ) != 0) _exit(1);
        // _exit skips the holder's destructor, so the lock is not given up in an orderly way.
        _exit(write(started[1], &opener, sizeof opener) == sizeof opener ? 0 : 1);
    }
    // With the parent's writing end closed, the read below ends if the child dies without an
    // answer.
    close(started[1]);
    pid_t opener = 0;
    ASSERT_EQ(read(started[0], &opener, sizeof opener), static_cast<ssize_t>(sizeof opener));
    close(started[0]);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    // Signal 0 sends nothing and only tells whether the process exists.
    ASSERT_EQ(kill(opener, 0), 0) << "the opener has outlived the game";
    EXPECT_NO_THROW(app.Launch());
    kill(opener, SIGKILL);
}

TEST(DataLock, WhatStandsAtTheLocksNameIsSetAsideAndTheFolderLocked) {
    TestApp app(RegisterEngine, TestApp::Later());
    std::filesystem::create_directories(app.folder / "data/lock/inside");
    app.Launch();
    app.Step();
    EXPECT_TRUE(std::filesystem::is_directory(app.folder / "data/lock.bad/inside"));
    const int other = open((app.folder / "data/lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // flock treats a separately opened descriptor as a rival even within one process, so the test
    // can try the lock itself.
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0) << "the folder is locked";
    close(other);
}

}  // namespace
}  // namespace dollhouse
