/*
 * Checks that saves, preferences, device profiles and date texts hold up against failed steps,
 * sudden kills, odd things standing at their names and damaged content. Most storage tests turn on
 * one path: new content is written beside its target with `.tmp` added, the commit of a
 * `Files::Together` lists the targets in `data/change.journal`, and the listed files are then put
 * in place and the journal removed. A launch or `Files::FinishInterruptedChange` completes that
 * path when it was cut short. Tests reach the states in between by planting these files by hand,
 * or with `InterceptWrites` and `InterceptReads`, whose hooks make a step fail by answering false.
 * A test that passes `TestApp::Later()` prepares the folder first and then calls `Launch` itself.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/core/screen.h"
#include "engine/device/date_time.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/support/pipes.h"
#include "tests/support/project_dirs.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

// The hook is asked before each step, and false makes that step fail. `Replace` must then report
// failure, leave the target holding "old" and clear away its `.tmp` file, so that the next round
// starts from the same state.
TEST(Files, AFailureAtAnyStepLeavesTheOldFileWhole) {
    using enum Files::WriteStep;
    TestApp app;
    const std::string path = Files::PersistentFolder() + "/deep/save";
    ASSERT_TRUE(Files::Replace(path, "old"));
    for (const auto failing : {Open, Write, Flush, Rename}) {
        Files::InterceptWrites([=](Files::WriteStep step, const std::string&) { return step != failing; });
        EXPECT_FALSE(Files::Replace(path, "new"));
        EXPECT_EQ(Files::Read(path), "old");
        EXPECT_FALSE(Files::Exists(path + ".tmp"));
    }
    // One problem for each of the four failed steps: a larger number would mean that a failure is
    // reported twice, a smaller one that it passed in silence.
    EXPECT_EQ(app.Problems().size(), 4u);
}

// Opening a named pipe for reading normally blocks until something opens it for writing, so a
// launch that opened such a file without looking first could hang. `Waited` is asked last, once
// all reads, writes and both launches are over.
TEST(Files, WhatIsNotAPlainFileIsPassedOverAtOnceAsIfItWereMissing) {
    TestApp app(RegisterEngine, TestApp::Later());
    const std::string save = app.folder / "data/files/Floor.qv0";
    const std::string aside = app.folder / "data/files/Floor.qv3.tmp";
    app.folder.Write("data/files/Kitchen.qv0", "kept");
    // A link to a regular file still counts as one: `Linked.qv0` must read "kept", although the
    // pipes beside it are refused.
    std::filesystem::create_symlink(app.folder / "data/files/Kitchen.qv0", app.folder / "data/files/Linked.qv0");
    const std::string asset = app.folder / "assets/text/Piped.json";
    const Pipes pipes({save, aside, asset, app.folder / "data/prefs.json", app.folder / "data/change.journal"});

    // A folder named like an asset does not hide the asset in a later asset folder.
    const std::string hiding = app.folder / "assets/sounds/test/tone.ogg";
    std::filesystem::create_directories(hiding);

    app.Launch();
    EXPECT_FALSE(Resources::ReadFile("text/Piped.json"));
    EXPECT_TRUE(app.Logged("Cannot read " + asset + ": it is not a regular file"));
    // The folder in the first asset folder is passed over and the search goes on to the test
    // fixtures, but the log still names it.
    EXPECT_EQ(Resources::FindFile("sounds/test/tone.ogg"), SourceDir() + "/tests/fixtures/sounds/test/tone.ogg");
    EXPECT_TRUE(app.Logged("Cannot read " + hiding + ": it is not a regular file"));
    EXPECT_FALSE(Files::Read(save));
    EXPECT_FALSE(Files::Exists(save));
    EXPECT_TRUE(app.Logged("Cannot read " + save + ": it is not a regular file"));
    EXPECT_TRUE(app.Logged("Cannot read " + app.folder / "data/change.journal"));
    EXPECT_EQ(Files::Read(app.folder / "data/files/Linked.qv0"), "kept");

    EXPECT_FALSE(Prefs::Has("count"));
    // Preferences start empty here, as their file could not be read. Writing must work all the
    // same: the value can come back after the second launch only if a readable file has taken the
    // place of what stood at `prefs.json`. The same goes for `Floor.qv3`, whose `.tmp` name was
    // occupied.
    Prefs::SetInt("count", 3);
    EXPECT_TRUE(Files::Replace(app.folder / "data/files/Floor.qv3", "fresh"));
    app.Launch();
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_EQ(Files::Read(app.folder / "data/files/Floor.qv3"), "fresh");
    EXPECT_FALSE(std::filesystem::exists(aside));
    EXPECT_FALSE(pipes.Waited());
}

/// The two files of a change, with a comma after each.
std::string Contents(const TempDir& folder) {
    // Joining both contents lets one comparison catch a half-made change: "new,old," equals
    // neither "old,old," nor "new,new,".
    return folder.Read("data/files/Floor.qv0") + "," + folder.Read("data/files/Floor.qv3") + ",";
}

// A dry run counts the write steps of one change. A forked child then repeats the change once for
// each step and is killed there, and the parent launches on what is left. The result must be
// entirely old or entirely new.
TEST(Files, AChangeKilledAtAnyStepIsFinishedHoweverTheDataFolderIsSpelt) {
    using enum Files::WriteStep;
    TestApp app(RegisterEngine, TestApp::Later());
    const std::string data = app.folder / "data";
    // Inside a `Together`, `Replace` leaves the targets as they are; they change from `Commit` on,
    // once the journal is in place.
    const auto change = [&] {
        Files::Together together;
        Files::Replace(Files::PersistentFolder() + "/Floor.qv0", "new");
        Files::Replace(Files::PersistentFolder() + "/Floor.qv3", "new");
        together.Commit();
    };
    app.options.dataDir = data;
    app.Launch();
    int steps = 0;
    int placed = 0;  // the steps taken once the journal is in place
    Files::InterceptWrites([&](Files::WriteStep step, const std::string& path) {
        // `steps` is read before it is raised, so `placed` becomes the zero-based index of the
        // journal's own rename. The hook is given the final path, not the `.tmp` one, which is why
        // the name can be matched like this.
        if (step == Rename && path.ends_with("/change.journal")) placed = steps;
        ++steps;
        return true;
    });
    change();
    // An ASSERT, because `steps` and `placed` mean nothing unless the dry run went through to the
    // end.
    ASSERT_EQ(Contents(app.folder), "new,new,");

    const std::string relative = std::filesystem::relative(data, std::filesystem::current_path());
    // The child writes under the first spelling and the parent finishes under the second. They
    // differ in each pair, so a journal that depended on the spelling of the data folder would
    // fail here.
    const std::pair<std::string, std::string> spellings[] = {
        {data, data + "/"}, {data + "/", data}, {data + "/./", relative}, {relative, data + "//"}};
    for (const auto& [written, finished] : spellings) {
        for (int fatal = 0; fatal < steps; ++fatal) {
            SCOPED_TRACE(written + " then " + finished + ", killed at step " + std::to_string(fatal));
            // Each round starts from the same two old files, so nothing left by the previous kill
            // can help or hinder this one.
            std::filesystem::remove_all(data);
            app.folder.Write("data/files/Floor.qv0", "old");
            app.folder.Write("data/files/Floor.qv3", "old");
            app.Quit();  // the child is the only copy on the folder
            const pid_t child = fork();
            if (child == 0) {
                app.options.dataDir = written;
                app.Launch();
                // Set after the child's launch, so that steps taken by the launch do not shift the
                // numbering against the dry run. SIGKILL cannot be caught, so no destructor or
                // handler gets to tidy up.
                Files::InterceptWrites([&, step = 0](Files::WriteStep, const std::string&) mutable {
                    if (step++ == fatal) raise(SIGKILL);
                    return true;
                });
                change();
                // Reached only if the kill did not happen. `_exit` skips exit handlers and
                // destructors, so the child does not tear down the parent's test state, and the
                // normal exit makes the WIFSIGNALED check fail.
                _exit(0);
            }
            int status = 0;
            ASSERT_TRUE(waitpid(child, &status, 0) == child && WIFSIGNALED(status));
            app.options.dataDir = finished;
            app.Launch();
            // The kill comes before its step is carried out, so a kill at `placed` itself still
            // finds no journal in place. If the journal's rename has index 6, kills at 0 to 6 keep
            // the old pair, and from 7 on the launch has to complete the new one.
            if (fatal <= placed) {
                EXPECT_EQ(Contents(app.folder), "old,old,");
                continue;
            }
            EXPECT_EQ(Contents(app.folder), "new,new,");
            for (const char* left : {"data/change.journal", "data/files/Floor.qv0.tmp", "data/files/Floor.qv3.tmp"})
                EXPECT_FALSE(app.folder.Has(left)) << left;
        }
    }
}

// Journal lines are judged one by one. The two full paths inside the data folder are accepted
// despite the `//` and `/./` in the second, while the three that lead to `outside` are refused
// without holding up the others.
TEST(Files, AJournalPutsInPlaceOnlyFilesOfTheDataFolderAndStaysUntilItHas) {
    TestApp app;
    const std::string data = app.folder / "data";
    // `data/../outside` is the file `outside` beside the data folder. It gets a `.tmp` of its own,
    // so following a refused line would visibly turn it to "new".
    for (const char* name : {"files/Floor.qv0", "files/Floor.qv3", "../outside"}) {
        app.folder.Write("data/" + std::string(name), "old");
        app.folder.Write("data/" + std::string(name) + ".tmp", "new");
    }
    // Named in full, as earlier versions did, and every way that leads out of the folder.
    app.folder.Write("data/change.journal", data + "/files/Floor.qv0\n" + data + "//files/./Floor.qv3\n" +
                                                app.folder / "outside\n../outside\nfiles/../../outside\n\n");
    // Steps for `Floor.qv3` fail, so the journal is half done: it has to stay, or the "new"
    // content still aside would no longer be named anywhere.
    Files::InterceptWrites([](Files::WriteStep, const std::string& path) { return !path.ends_with(".qv3"); });
    Files::FinishInterruptedChange();
    EXPECT_EQ(Contents(app.folder), "new,old,");
    EXPECT_TRUE(app.folder.Has("data/change.journal"));

    Files::InterceptWrites({});
    app.Launch();
    EXPECT_EQ(Contents(app.folder), "new,new,");
    EXPECT_FALSE(app.folder.Has("data/change.journal"));
    EXPECT_EQ(app.folder.Read("outside"), "old");
    // The aside file of a refused name is left alone too, neither moved nor removed.
    EXPECT_EQ(app.folder.Read("outside.tmp"), "new");
    EXPECT_TRUE(app.Logged("which is not a file the game writes"));

    {
        Files::Together together;
        EXPECT_TRUE(Files::Replace(Files::PersistentFolder() + "/Floor.qv0", "newer"));
        // `Replace` itself answers true for the path outside; the refusal comes from `Commit` and
        // covers the whole change. `Floor.qv0` therefore keeps "new", though on its own it would
        // have been accepted.
        EXPECT_TRUE(Files::Replace(app.folder / "outside", "newer"));
        EXPECT_FALSE(together.Commit());
    }
    EXPECT_EQ(Contents(app.folder), "new,new,");
    EXPECT_EQ(app.folder.Read("outside"), "old");
}

// Files named by a journal do not depend on each other once it stands. Stopping at the first
// failure would pass the round where the second file is stuck and fail the one where the first is,
// so both are tried.
TEST(Files, ALaunchPutsInPlaceWhatItCanAndKeepsTheRestForLater) {
    TestApp app;
    const auto change = [&] {
        for (const char* name : {"files/Floor.qv0", "files/Floor.qv3"}) {
            app.folder.Write("data/" + std::string(name), "old");
            app.folder.Write("data/" + std::string(name) + ".tmp", "new");
        }
        app.folder.Write("data/change.journal", "files/Floor.qv0\nfiles/Floor.qv3\n");
    };
    // Whichever of them is stuck, the other goes in place.
    for (const auto& [stuck, contents] : {std::pair{"/Floor.qv0", "old,new,"}, std::pair{"/Floor.qv3", "new,old,"}}) {
        SCOPED_TRACE(stuck);
        change();
        // A stuck file needs both its `.tmp` and the journal that names it to be finished later,
        // so the checks below look for both.
        Files::InterceptWrites([=](Files::WriteStep, const std::string& path) { return !path.ends_with(stuck); });
        Files::FinishInterruptedChange();
        EXPECT_EQ(Contents(app.folder), contents);
        EXPECT_TRUE(app.folder.Has("data/change.journal"));
        EXPECT_TRUE(app.folder.Has("data/files" + std::string(stuck) + ".tmp"));
        Files::InterceptWrites({});
    }

    // A journal that is there but cannot be read may name what is aside: nothing of it is removed, and it is finished
    // once it can be read.
    change();
    // Taking an unreadable journal for a missing one would turn both `.tmp` files into strays, and
    // strays are what a launch removes.
    Files::InterceptReads([](const std::string& path) { return !path.ends_with("/change.journal"); });
    Files::FinishInterruptedChange();
    Files::InterceptReads({});
    EXPECT_EQ(Contents(app.folder), "old,old,");
    for (const char* kept : {"data/change.journal", "data/files/Floor.qv0.tmp", "data/files/Floor.qv3.tmp"})
        EXPECT_TRUE(app.folder.Has(kept)) << kept;
    Files::FinishInterruptedChange();
    EXPECT_EQ(Contents(app.folder), "new,new,");
    EXPECT_FALSE(app.folder.Has("data/change.journal"));
}

// Two sides of one rule: what counts is where a path really leads. A full path through a link to
// the data folder is inside it, while a path that starts inside and passes through a link to
// `outside` is not.
TEST(Files, AJournalFollowsTheFolderNotItsSpelling) {
    TestApp app(RegisterEngine, TestApp::Later());
    const std::string data = app.folder / "data";
    const std::string linked = app.folder / "linked";
    std::filesystem::create_directories(data + "/files");
    std::filesystem::create_directories(app.folder / "outside");
    std::filesystem::create_symlink(data, linked);
    std::filesystem::create_symlink(app.folder / "outside", data + "/files/evil");
    // Journals of full paths, as earlier versions wrote them, naming the folder by its link or by its real path.
    for (const auto& [launched, named] : {std::pair{data, linked}, std::pair{linked, data}}) {
        SCOPED_TRACE("launched as " + launched);
        app.folder.Write("data/files/Floor.qv0", "old");
        app.folder.Write("data/files/Floor.qv0.tmp", "new");
        app.folder.Write("data/change.journal", named + "/files/Floor.qv0\n");
        app.options.dataDir = launched;
        app.Launch();
        EXPECT_EQ(app.folder.Read("data/files/Floor.qv0"), "new");
        EXPECT_FALSE(app.folder.Has("data/change.journal"));
        // A `.bad` copy would mean that the journal was refused, even if the file had somehow
        // reached its place.
        EXPECT_FALSE(app.folder.Has("data/change.journal.bad"));
    }

    // A folder inside that leads outside, wherever it is: a change is only ever of the save files.
    std::filesystem::create_directories(data + "/bundles");
    std::filesystem::create_directories(data + "/files/Resources");
    std::filesystem::create_symlink(app.folder / "outside", data + "/bundles/evil");
    std::filesystem::create_symlink(app.folder / "outside", data + "/files/Resources/Bonus");
    const char* outside[] = {"files/evil/w", "bundles/evil/w", "files/Resources/Bonus/w.txt"};
    for (std::size_t i = 0; i < std::size(outside); ++i) {
        SCOPED_TRACE(outside[i]);
        const std::string name = std::filesystem::path(outside[i]).filename();
        // The first refused journal is kept as `.bad`, the later ones as `.bad2` and `.bad3`: the
        // number is `i + 1`, left out for the first.
        const std::string copy = "data/change.journal.bad" + (i == 0 ? "" : std::to_string(i + 1));
        app.folder.Write("outside/" + name, "old");
        app.folder.Write("outside/" + name + ".tmp", "new");
        app.folder.Write("data/files/Floor.qv0.tmp", "newer");
        // The second line is acceptable, so each round also shows that a refused name does not
        // hold back the rest of its journal.
        app.folder.Write("data/change.journal", outside[i] + std::string("\nfiles/Floor.qv0\n"));
        app.Launch();
        EXPECT_EQ(app.folder.Read("outside/" + name), "old");
        EXPECT_EQ(app.folder.Read("outside/" + name + ".tmp"), "new");
        EXPECT_EQ(app.folder.Read("data/files/Floor.qv0"), "newer");
        EXPECT_FALSE(app.folder.Has("data/change.journal"));
        // The copy holds the whole journal as it was, including the line that was carried out.
        EXPECT_EQ(app.folder.Read(copy), outside[i] + std::string("\nfiles/Floor.qv0\n"));
        EXPECT_TRUE(app.Logged("names " + std::string(outside[i]) + ", which is not a file the game writes"));
    }
}

// A change writes its files aside itself: a link or anything else that stands there is not one of them.
TEST(Files, WhatStandsAsideAndIsNotARegularFileIsNeverPutInPlace) {
    TestApp app(RegisterEngine, TestApp::Later());
    const std::string data = app.folder / "data";
    std::filesystem::create_directories(data + "/files");
    // The link has the name of an aside file but leads out of the data folder. Renaming it into
    // place would make the save a link to `outside.qv0`.
    const auto link = [&](const std::string& name) {
        std::filesystem::create_symlink(app.folder / "outside.qv0", data + "/files/" + name);
    };
    // `make` runs after the regular files of the round are written, so the second case can delete
    // `outside.qv0` and leave its link leading nowhere.
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a link to a file outside", [&] { link("Floor.qv0.tmp"); }},
        {"a link that leads nowhere",
         [&] { link("Floor.qv0.tmp"), std::filesystem::remove(app.folder / "outside.qv0"); }},
        {"a folder", [&] { app.folder.Write("data/files/Floor.qv0.tmp/kept", "mine"); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // `remove_all` deletes a link itself and not what it leads to, and is content when nothing
        // is there, so it serves for all three cases.
        for (const char* name : {"data/files/Floor.qv0.tmp.bad", "outside.qv0"})
            std::filesystem::remove_all(app.folder / name);
        app.folder.Write("outside.qv0", "outside");
        app.folder.Write("data/files/Floor.qv0", "saved");
        app.folder.Write("data/files/Floor.qv3", "old");
        app.folder.Write("data/files/Floor.qv3.tmp", "new");
        make();
        // At a launch, and where a commit carries the names of a change still standing.
        for (const bool launch : {true, false}) {
            SCOPED_TRACE(launch ? "at a launch" : "in a commit");
            app.folder.Write("data/change.journal", "files/Floor.qv0\nfiles/Floor.qv3\n");
            if (launch) {
                app.Launch();
            } else {
                // The launch has already used up the first `.tmp`, so the commit gets a fresh one
                // with other content, which shows that this pass did the work and not the one
                // before.
                app.folder.Write("data/files/Floor.qv3.tmp", "newer");
                Files::Together together;
                EXPECT_TRUE(Files::Replace(Files::PersistentFolder() + "/Other.qv0", "new"));
                // The commit succeeds although a carried name had no usable aside file: setting
                // that aside settles the name, so it is not carried any further.
                EXPECT_TRUE(together.Commit());
            }
            EXPECT_EQ(app.folder.Read("data/files/Floor.qv0"), "saved");
            EXPECT_EQ(app.folder.Read("data/files/Floor.qv3"), launch ? "new" : "newer");
            EXPECT_FALSE(app.folder.Has("data/change.journal"));
            struct stat status {};
            // `lstat` does not follow links, so it would still find one that leads nowhere; -1
            // means that nothing at all stands at the name.
            EXPECT_EQ(lstat((data + "/files/Floor.qv0.tmp").c_str(), &status), -1);
            EXPECT_TRUE(app.Logged(data + "/files/Floor.qv0.tmp is not a regular file, and has been set aside as " +
                                   data + "/files/Floor.qv0.tmp.bad"));
            // Puts the same object back for the second pass and frees the `.bad` name, so that
            // both passes expect the same log line.
            std::filesystem::rename(data + "/files/Floor.qv0.tmp.bad", data + "/files/Floor.qv0.tmp");
        }
        // In the case of the link that leads nowhere this file was deleted by `make`, so there is
        // nothing to compare.
        if (std::filesystem::exists(app.folder / "outside.qv0")) {
            EXPECT_EQ(app.folder.Read("outside.qv0"), "outside");
        }
        // The last rename put the object back at the `.tmp` name. Left there, it would make
        // `create_symlink` throw in the next case.
        std::filesystem::remove_all(data + "/files/Floor.qv0.tmp");
    }
}

// Cleaning up goes by the whole relative name, not by the `.tmp` ending: a stray is removed when
// the rest is a name the game writes in that folder.
TEST(Files, ALaunchRemovesOnlyWhatTheGameLeftAsideBesideANameItWrites) {
    TestApp app(RegisterEngine, TestApp::Later());
    // A data folder given by the user may hold anything: the user's own, however it is named.
    const char* users[] = {"mystuff/notes.tmp", "mystuff/deep/draft.tmp", "gallery/picture.tmp", "files/MyDrawing.tmp",
                           "cache/download.tmp", "notes.tmp", "files/deep/Floor.qv0.tmp", "mystuff/files/Floor.qv0.tmp",
                           "files/Floor.qv0.tmp.tmp", "cache/Recordings/MyClip.mp4.part",
                           "cache/Recordings/recording_1.mp4.tmp", "gallery/Holiday.png.tmp", "gallery/MyClip.mp4.tmp",
                           // Reached through a link in a folder that a name's `*` stands for.
                           "outside/w.tmp"};
    // Copies set aside as `.bad` are written names as well, so their own strays go too. The
    // recording in the cache ends in `.part` instead of `.tmp`.
    const char* games[] = {"files/Lost.qv0.tmp",
                           "files/Lost.qv3.bad2.tmp",
                           "prefs.json.tmp",
                           "change.journal.bad.tmp",
                           "cache/CachedText/en1.t.tmp",
                           "bundles/rooms/0a1b.tmp",
                           "files/Resources/Bonus/AllQuestsBonuses.txt.tmp",
                           "gallery/screenshot3.png.tmp",
                           "gallery/recording_2026-12-30T09-00-00-2.mp4.tmp",
                           "cache/Recordings/recording_2026-12-30T09-00-00.mp4.part"};
    std::filesystem::create_directories(app.folder / "data/bundles");
    // The link may lead nowhere when it is made; writing `outside/w.tmp` below creates its target.
    std::filesystem::create_symlink(app.folder / "data/outside", app.folder / "data/bundles/evil");
    for (const char* name : users) app.folder.Write("data/" + std::string(name), "mine");
    for (const char* name : games) app.folder.Write("data/" + std::string(name), "stray");
    app.Launch();
    for (const char* name : users) EXPECT_EQ(app.folder.Read("data/" + std::string(name)), "mine") << name;
    for (const char* name : games) {
        EXPECT_FALSE(app.folder.Has("data/" + std::string(name))) << name;
        EXPECT_TRUE(app.Logged("Removed " + app.folder / "data/" + name + ", which a write cut short left aside"))
            << name;
    }
}

// The link here is `data/files` itself, one of the game's own folders, so unlike the links inside
// folders in the tests above it is followed for cleaning up, for commits and for journals.
TEST(Files, AFolderOfTheDataFolderThatIsALinkIsWrittenThrough) {
    TestApp app(RegisterEngine, TestApp::Later());
    // Saves kept in a folder of the user's choosing, such as a synced one.
    std::filesystem::create_directories(app.folder / "synced");
    std::filesystem::create_directories(app.folder / "data");
    std::filesystem::create_symlink(app.folder / "synced", app.folder / "data/files");
    app.folder.Write("synced/Stray.qv0.tmp", "stray");
    app.Launch();
    EXPECT_FALSE(app.folder.Has("synced/Stray.qv0.tmp"));
    {
        Files::Together together;
        EXPECT_TRUE(Files::Replace(Files::PersistentFolder() + "/Floor.qv0", "new"));
        EXPECT_TRUE(Files::Replace(Files::PersistentFolder() + "/Floor.qv3", "new"));
        EXPECT_TRUE(together.Commit());
    }
    EXPECT_EQ(app.folder.Read("synced/Floor.qv0") + "," + app.folder.Read("synced/Floor.qv3"), "new,new");
    // A change cut short is finished through the link too.
    app.folder.Write("synced/Floor.qv0.tmp", "newer");
    app.folder.Write("data/change.journal", "files/Floor.qv0\n");
    app.Launch();
    EXPECT_EQ(app.folder.Read("synced/Floor.qv0"), "newer");
    EXPECT_FALSE(app.folder.Has("data/change.journal"));
    EXPECT_FALSE(app.folder.Has("data/change.journal.bad"));
    // Using such a folder is an ordinary setup, so none of this may be reported as a problem.
    EXPECT_THAT(app.Problems(), testing::IsEmpty());
}

// Refused journals may be the last trace of a change, so a new copy takes the next free number
// instead of replacing an earlier one. Two arise from finishing a change, the third from a commit.
TEST(Files, EveryRefusedJournalIsKeptBesideTheEarlierOnes) {
    TestApp app;
    const std::string journals[] = {"files/evil/w\nfiles/Floor.qv0\n", "../outside\nfiles/Floor.qv3\n",
                                    "mystuff/notes\nfiles/Floor.qv0\n"};
    const std::string copies[] = {"data/change.journal.bad", "data/change.journal.bad2", "data/change.journal.bad3"};
    for (std::size_t i = 0; i < 2; ++i) {
        app.folder.Write("data/files/Floor.qv0.tmp", "new");
        app.folder.Write("data/change.journal", journals[i]);
        Files::FinishInterruptedChange();
        EXPECT_TRUE(app.Logged(app.folder / "data/change.journal is kept as " + app.folder / copies[i]));
    }
    // A commit over one still standing, as a file it names will not go in place, keeps it too.
    app.folder.Write("data/files/Floor.qv0.tmp", "newer");
    app.folder.Write("data/change.journal", journals[2]);
    // Only the rename of `Floor.qv0` fails; the new journal and `Other.qv0` get through.
    Files::InterceptWrites([](Files::WriteStep step, const std::string& path) {
        return step != Files::WriteStep::Rename || !path.ends_with("/Floor.qv0");
    });
    {
        Files::Together together;
        EXPECT_TRUE(Files::Replace(Files::PersistentFolder() + "/Other.qv0", "new"));
        // False, although `Other.qv0` itself goes in place: the answer also covers the carried
        // `Floor.qv0`, which is still waiting.
        EXPECT_FALSE(together.Commit());
    }
    Files::InterceptWrites({});
    EXPECT_EQ(app.folder.Read("data/files/Other.qv0"), "new");
    // The new journal lists the commit's own file first and then the carried one. The refused
    // `mystuff/notes` is dropped from it and survives in the third copy.
    EXPECT_EQ(app.folder.Read("data/change.journal"), "files/Other.qv0\nfiles/Floor.qv0\n");
    EXPECT_TRUE(app.Logged(app.folder / "data/change.journal is kept as " + app.folder / copies[2]));
    for (std::size_t i = 0; i < std::size(journals); ++i) EXPECT_EQ(app.folder.Read(copies[i]), journals[i]);
}

TEST(Files, AFileThatCannotGoInPlaceStaysNamedUntilItDoes) {
    TestApp app;
    app.folder.Write("data/files/Floor.qv0", "old");
    app.folder.Write("data/files/Floor.qv3", "old");
    // The results of `Replace` are ignored, as a failed one also makes `Commit` answer false; the
    // third save below relies on this.
    const auto save = [](std::initializer_list<const char*> names, const std::string& content) {
        Files::Together together;
        for (const char* name : names) Files::Replace(Files::PersistentFolder() + "/" + name, content);
        return together.Commit();
    };
    // Each call replaces the hook before it, so just one step of one file fails at a time.
    const auto failing = [](Files::WriteStep failed, const char* name) {
        Files::InterceptWrites(
            [=](Files::WriteStep step, const std::string& path) { return step != failed || !path.ends_with(name); });
    };
    // The first file of the change will not go in place: the others still do, and the journal stays.
    failing(Files::WriteStep::Rename, "/Floor.qv0");
    // Stopping at the failed first file would leave "old,old,"; going on gives "old,new," with the
    // journal still naming what is missing.
    EXPECT_FALSE(save({"Floor.qv0", "Floor.qv3"}, "new"));
    EXPECT_EQ(Contents(app.folder), "old,new,");
    EXPECT_TRUE(app.folder.Has("data/change.journal"));
    // A later change of other files carries it along while it still cannot go in place.
    EXPECT_FALSE(save({"Other.qv0"}, "new"));
    EXPECT_EQ(app.folder.Read("data/files/Other.qv0"), "new");
    // Once it can, the next change puts it in place before it writes its own, even one that fails.
    failing(Files::WriteStep::Write, "/Floor.qv3");
    // Both changes use the same `Floor.qv0.tmp`. If "newer" were written there before the waiting
    // "new" was put in place, this failing save would destroy content that the standing journal
    // still names. Finishing first gives "new,new,", and none of "newer" arrives.
    EXPECT_FALSE(save({"Floor.qv0", "Floor.qv3"}, "newer"));
    EXPECT_EQ(Contents(app.folder), "new,new,");
    EXPECT_FALSE(app.folder.Has("data/change.journal"));

    // Left aside by writes that never finished, and named by no journal.
    app.folder.Write("data/files/Lost.qv0.tmp", "stray");
    app.folder.Write("data/prefs.json.tmp", "stray");
    Files::InterceptWrites({});
    // With no journal left to name them, both strays can go, and the saves must come through the
    // cleaning unchanged.
    app.Launch();
    EXPECT_EQ(Contents(app.folder), "new,new,");
    for (const char* left :
         {"data/change.journal", "data/files/Floor.qv0.tmp", "data/files/Lost.qv0.tmp", "data/prefs.json.tmp"}) {
        EXPECT_FALSE(app.folder.Has(left)) << left;
    }
}

// A file cannot be renamed over a folder, so whatever occupies a name would block each later save.
// Moving it away with its content lets the write succeed and loses nothing of the user's.
TEST(Files, WhatStandsAtANameTheGameWritesIsSetAsideAndTheWriteGoesOn) {
    struct Case {
        std::string name;
        std::string setAside;
    };
    const Case cases[] = {{"files/Floor.qv0", "files/Floor.qv0.bad"},
                          {"files/Floor.qv0.tmp", "files/Floor.qv0.tmp.bad"},
                          {"change.journal", "change.journal.bad"},
                          {"change.journal.tmp", "change.journal.tmp.bad"},
                          {"prefs.json", "prefs.json.bad"},
                          // An earlier copy is kept too.
                          {"files/Floor.qv0", "files/Floor.qv0.bad2"}};
    for (const auto& [name, setAside] : cases) {
        SCOPED_TRACE(setAside);
        TestApp app(RegisterEngine, TestApp::Later());
        // Writing `kept` inside turns `name` itself into a folder, and shows later that the
        // content moved along with it.
        app.folder.Write("data/" + name + "/kept", "mine");
        if (setAside.ends_with("2")) app.folder.Write("data/" + name + ".bad", "earlier");
        app.Launch();
        // The second save finds the names already cleared and must work in the same way. It stores
        // 1, the count expected after the last launch.
        for (int save = 0; save < 2; ++save) {
            Files::Together together;
            EXPECT_TRUE(Files::Replace(Files::PersistentFolder() + "/Floor.qv0", "new"));
            EXPECT_TRUE(together.Commit());
            Prefs::SetInt("count", save);
            EXPECT_TRUE(Prefs::Save());
        }
        EXPECT_EQ(app.folder.Read("data/files/Floor.qv0"), "new");
        EXPECT_EQ(app.folder.Read("data/" + setAside + "/kept"), "mine");
        EXPECT_TRUE(app.Logged(app.folder / "data/" + name + " is not a regular file, and has been set aside as " +
                               app.folder / "data/" + setAside));
        if (setAside.ends_with("2")) {
            EXPECT_EQ(app.folder.Read("data/" + name + ".bad"), "earlier");
        }
        app.Launch();
        EXPECT_EQ(Prefs::GetInt("count"), 1);
    }
}

// `volume` is set to a whole number on purpose: written as a plain 1 it could come back as an int.
// Asking for it as an int must give the fallback -1, not 1.
TEST(Prefs, SurviveARestartWithTheirTypes) {
    TestApp app;
    Prefs::SetInt("count", 3);
    Prefs::SetFloat("volume", 1);
    Prefs::SetString("name", "лиса");
    app.Launch();
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetString("name"), "лиса");
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
}

// A damaged file counts as a whole: the third one holds a good `count`, yet `Has` must answer
// false because of the list beside it.
TEST(Prefs, ADamagedFileIsSetAside) {
    // One after another on the same folder, each beside the earlier ones.
    const std::string damages[] = {"{\"count\": 3, ", "[]", "{\"count\": 3, \"list\": []}"};
    const std::string copies[] = {"data/prefs.json.bad", "data/prefs.json.bad2", "data/prefs.json.bad3"};
    TestApp app;
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        app.folder.Write("data/prefs.json", damages[i]);
        app.Launch();
        EXPECT_FALSE(Prefs::Has("count"));
        EXPECT_TRUE(app.Logged(" is damaged and has been set aside as " + app.folder / copies[i]));
    }
    // Compared after the loop, so that a later copy written over an earlier one is noticed.
    for (std::size_t i = 0; i < std::size(damages); ++i) EXPECT_EQ(app.folder.Read(copies[i]), damages[i]);
}

// The safe area is given in fractions of the screen: on 1280 by 720, 0.25 becomes 320, 0.5 becomes
// 640 and 1 becomes 720. Members that are not named, such as the debug flag, keep their defaults.
TEST(Device, AProfileOverridesOnlyMembersThatExist) {
    TestApp app(RegisterEngine, TestApp::Later());
    app.WriteDevice(R"({"platform": "iOS", "safe_area": [0.25, 0, 0.5, 1]})");
    app.Launch();
    EXPECT_EQ(Device::GetPlatform(), Platform::iOS);
    EXPECT_EQ(Device::SafeArea(), (Rect{320, 0, 640, 720}));
    EXPECT_FALSE(Device::IsDebugBuild());

    // The misspelt member is deliberate. The launch itself gets through, and `CheckProfile` is
    // what reports the unknown name.
    app.WriteDevice(R"({"platfrom": "iOS"})");
    app.Launch();
    EXPECT_THROW(Device::CheckProfile(), DataError);
}

// The good text goes through `Moment` and `From` and must come out the same. The bad ones are
// empty, a day that February lacks, hour 24, numbers without leading zeros, and a trailing zone
// letter.
TEST(DateTime, ReadsBackOnlyItsOwnForm) {
    EXPECT_EQ(DateTime::From(DateTime::Parse("2026-06-01T07:59:00")->Moment()).ToString(), "2026-06-01T07:59:00");
    for (const char* bad :
         {"", "2026-02-30T10:00:00", "2026-06-01T24:00:00", "2026-6-1T1:0:0", "2026-06-01T10:00:00Z"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace dollhouse
