/*
 * Runs the built game and its command-line driver as programs of their own, and some of the app's
 * parts inside the test, to check exit codes, messages, real windows, saving and the start of a
 * second copy. Shell writes a script into the test's folder and leaves its output there in out and
 * err, which the tests read afterwards. The tests with a real window also need xvfb-run for a
 * display and xdotool for mouse and keys, and hand GAME and OPTS to an inner script by exporting
 * them.
 */
#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/second_copy.h"
#include "app/window_loop.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "game/register.h"
#include "tests/play/play_test.h"
#include "tests/support/project_dirs.h"
#include "tests/support/test_app.h"
#include "tools/driver/commands.h"

namespace dollhouse {
namespace {

using testing::HasSubstr;

class ProgramsTest : public PlayTest {
protected:
    /// Runs a shell line with $GAME, $DRIVE and $OPTS set, and answers its exit code.
    int Shell(const std::string& line) {
        // The script first changes to the test's folder, so relative names such as data, bad.json
        // and a.png land there.
        const std::string script = "GAME='" + BuildDir() + "/dollhouse'; DRIVE=$GAME-drive; cd '" + folder / "" +
                                   "'\n" + "OPTS='--data-dir data --assets " + SourceDir() + "/tests/fixtures'\n" +
                                   line;
        // Each run overwrites out and err, so they have to be read before the next call.
        return WEXITSTATUS(std::system(
            ("bash " + folder.Write("run.sh", script) + " >" + folder / "out" + " 2>" + folder / "err").c_str()));
    }
};

TEST_F(ProgramsTest, ASceneOfDataAloneIsPlayable) {
    Launch("Showcase");
    const auto ball = Named<Transform>("Ball");
    const auto boxPixel = [] { return Display::Capture().At(928, 400); };
    game->Drag(Reach(ball->GetObject()), Driver::WorldToScreen({4, 0.6f}));
    EXPECT_EQ(Named<SpriteRenderer>("Box")->GetColor(), Color::Parse("#86cc74"));
    // The ball does not stay where it was let go: it has to come back to within 0.3 of -4.
    EXPECT_TRUE(game->WaitUntil([&] { return std::abs(ball->Position().x + 4) < 0.3f; }));
    EXPECT_TRUE(
        game->WaitUntil([] { return FindComponent<AudioSource>() && FindComponent<AudioSource>()->IsPlaying(); }));

    // Taken right before the tap, once the ball is back, so that the rise in red can be put down
    // to the lamp.
    const Pixel unlit = boxPixel();
    TapControl("lamp");
    EXPECT_GT(boxPixel().r, unlit.r + 30);
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineWithOneLine) {
    // Seven commands go in and six answers come out: the unknown dance and the tap with one number
    // fail without ending the run, and the wait after quit is not answered. The exit code is still
    // 0.
    ASSERT_EQ(Shell("printf 'wait 0.1\\ndance\\ntap 5\\nstate\\nshot a.png\\nquit\\nwait 1\\n' | $DRIVE $OPTS --scene "
                    "Showcase --size 320x200"),
              0);
    // The line breaks inside the raw string are part of the pattern, and the open stretches
    // exclude them, so an answer spread over two lines would not match.
    EXPECT_THAT(folder.Read("out"), testing::MatchesRegex(R"(\{"ok":true\}
\{"ok":false,"error":"unknown command[^
]*
\{"ok":false,[^
]*
\{"ok":true,"scene":"Showcase"[^
]*"name":"lamp"[^
]*
\{"ok":true\}
\{"ok":true\}
)"));
    EXPECT_EQ(Bitmap::Decode(folder.Read("a.png")).value().width, 320);
}

TEST_F(ProgramsTest, ABadStartGivesOneClearLine) {
    folder.Write("bad.json", "{");
    // Each start must fail with its own message. The second strips the display variables so that
    // no window can open; the third reads from /dev/null so that the driver has no commands to
    // wait for.
    const std::pair<std::string, std::string> cases[] = {
        {"$GAME --size big", "WIDTHxHEIGHT"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/tmp $GAME $OPTS",
         "cannot open a window"},
        {"$DRIVE $OPTS --device bad.json </dev/null", "bad.json: parse error"},
        {"$DRIVE $OPTS --clock noon", "expected a local time"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_NE(Shell(line), 0) << line;
        EXPECT_THAT(folder.Read("err"), HasSubstr(message));
        // Exactly one line break means that the message stands alone, with no further output
        // around it.
        EXPECT_EQ(std::ranges::count(folder.Read("err"), '\n'), 1) << folder.Read("err");
    }
}

TEST_F(ProgramsTest, TheRealMouseDragsInTheWindowAndClosingItSaves) {
    Launch("TestFloor");
    // The driver serves here to place the pear and to learn both screen points. Quit then closes
    // this game, so that the real program can open the same folder and find the pear.
    const Vec2 from = Reach(Spawn("fruit/pear", {-2, -4})->GetObject());
    const Vec2 to = Driver::WorldToScreen({2, 0});
    Quit();
    const auto move = [](Vec2 at) {
        return "xdotool mousemove " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y));
    };
    // The floor reports its last file as it finishes loading, and saves only after its first second.
    folder.Write("play.sh",
                 "$GAME $OPTS --scene TestFloor 2>log & game=$!\n"
                 "until grep -q 'ContainersBlock $' log; do sleep 0.2; kill -0 $game || exit 9; done; sleep 3\n" +
                     move(from) + " sleep 0.3 mousedown 1 sleep 0.3; " + move((from + to) / 2.0f) + " sleep 0.3; " +
                     move(to) + " sleep 0.3 mouseup 1 sleep 2; kill -TERM $game; wait $game");
    // The inner script gives up with 9 if the game dies while loading, instead of waiting for its
    // log for ever. After the drag it sends TERM and passes on the game's own exit code, so 0
    // means an orderly close. The null audio driver spares the need for a sound device, and the
    // time limit ends a run that hangs.
    ASSERT_EQ(
        Shell("export GAME OPTS; ALSOFT_DRIVERS=null timeout 120 xvfb-run -a -s '-screen 0 1280x720x24' bash play.sh"),
        0)
        << folder.Read("err") << folder.Read("log");

    // A new launch on the same folder: the pear can lie on the table only if the real program
    // saved the drag.
    Launch("TestFloor");
    EXPECT_EQ(HolderOf(ItemsNamed("pear").at(0))->Name(), "Table");
}

// The words of a second copy come from the running copy's saved language, read without changing its preferences.
TEST_F(ProgramsTest, ASecondCopySpeaksTheLanguageTheRunningCopySaved) {
    const std::string data = folder / "data";
    // Only the saved 30 gives Russian words. The 10, the 15, a value of the wrong type, broken
    // JSON and a missing file all end in English.
    const struct {
        const char* prefs;
        const char* title;
        const char* text;
    } cases[] = {
        {R"({"CurrentLanguage": 30})", "Кукольный дом", "Кукольный дом уже открыт. Сначала закройте другой."},
        {R"({"CurrentLanguage": 10, "Quest16": "x"})", "Dollhouse",
         "Dollhouse is already open. Close the other one first."},
        {R"({"CurrentLanguage": 15})", "Dollhouse", "Dollhouse is already open. Close the other one first."},
        {R"({"CurrentLanguage": "Russian"})", "Dollhouse", "Dollhouse is already open. Close the other one first."},
        {"{", "Dollhouse", "Dollhouse is already open. Close the other one first."},
        {nullptr, "Dollhouse", "Dollhouse is already open. Close the other one first."},
    };
    for (const auto& [prefs, title, text] : cases) {
        SCOPED_TRACE(prefs ? prefs : "no preferences");
        std::filesystem::remove_all(data);
        if (prefs) folder.Write("data/prefs.json", prefs);
        const SecondCopyMessage message = SecondCopyMessageFor(options.assetDirs, data);
        EXPECT_EQ(message.title, title);
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(folder.Read("data/prefs.json"), prefs ? prefs : "");
        // The folder is tested for first because a directory iterator throws on one that does not
        // exist, as in the last case.
        const auto files =
            std::filesystem::exists(data) ? std::distance(std::filesystem::directory_iterator(data), {}) : 0;
        EXPECT_EQ(files, prefs ? 1 : 0) << "nothing is made or set aside";
    }
}

// The real game on a folder that another copy holds: it says so in a line and in a box of the child's language, exits
// with 3 and leaves every file of the folder as it was, even the change the other copy has not finished. The same when
// it is started as a child starts it, with no folder given, so that the language is that of the folder it was refused.
TEST_F(ProgramsTest, ASecondCopyOfTheGameTouchesNothingAndSaysSoInTheChildsLanguage) {
    // The second start cuts the data option off the front of OPTS, unsets XDG_DATA_HOME and points
    // HOME into the test's folder, so the game settles on home/.local/share/dollhouse by itself.
    const struct {
        const char* how;
        std::string data;
        const char* start;
    } starts[] = {
        {"on the folder given", "data", "$GAME $OPTS"},
        {"as a child starts it", "home/.local/share/dollhouse",
         "env -u XDG_DATA_HOME HOME=\"$PWD/home\" $GAME ${OPTS#--data-dir data }"},
    };
    for (const auto& [how, data, start] : starts) {
        SCOPED_TRACE(how);
        folder.Write(data + "/prefs.json", R"({"CurrentLanguage": 30})");
        folder.Write(data + "/files/Floor.qv0", "old");
        folder.Write(data + "/files/Floor.qv0.tmp", "new");
        // With the .tmp file this makes up an unfinished change. A copy that carried it through
        // would turn "old" into "new", and the snapshot would show it.
        folder.Write(data + "/change.journal", "files/Floor.qv0\n");
        // The test itself plays the other copy by holding this lock until the end of the pass.
        // O_CLOEXEC keeps the programs started below from inheriting the descriptor, through which
        // they would share the lock.
        const int lock = open(folder.Write(data + "/lock", "").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
        // Keeps modification times beside the contents, so a file rewritten with the same words is
        // noticed. Folders are listed too: a file made and removed again in a subfolder shows in
        // that folder's time.
        const auto snapshot = [&] {
            std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / data)) {
                const std::string name = entry.path().lexically_relative(folder / "").string();
                files[name] = {entry.is_directory() ? "" : folder.Read(name), entry.last_write_time()};
            }
            return files;
        };
        const auto before = snapshot();

        // Without a display there can be no box, but the exit code and the single line must be the
        // same.
        EXPECT_EQ(Shell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + start), 3);
        EXPECT_THAT(folder.Read("err"), HasSubstr("Another copy of the game is running"));
        EXPECT_EQ(std::ranges::count(folder.Read("err"), '\n'), 1) << folder.Read("err");

        // The box is closed as a child would close it, by its button's key. Now and then, on a busy machine, a box
        // does not reach a display server that has only just started: one more try tells that from a box that never
        // shows.
        folder.Write("box.sh",
                     std::string("for try in 1 2; do\n  LANG=C.UTF-8 ") + start +
                         " 2>err & game=$!\n"
                         "  while kill -0 $game 2>/dev/null; do\n"
                         "    for w in $(xdotool search --maxdepth 1 --class ''); do\n"
                         "      name=$(xdotool getwindowname $w) && [ -n \"$name\" ] && echo \"$name\" >title && "
                         "xdotool windowfocus --sync $w key Return\n"
                         "    done\n"
                         "    sleep 0.2\n"
                         "  done\n"
                         "  wait $game; code=$?\n"
                         "  [ -s title ] && break\n"
                         "done\n"
                         "exit $code");
        // The script stops trying once title has something in it, so a title left from the first
        // pass would pass for a box that was shown.
        std::filesystem::remove(folder / "title");
        // The script notes the name of each window it finds, sends it Return and ends with the
        // game's own exit code, so 3 here comes from the game and not from the tools around it.
        EXPECT_EQ(Shell("export GAME OPTS; timeout 60 xvfb-run -a -s '-screen 0 1280x720x24' bash box.sh"), 3)
            << folder.Read("err");
        EXPECT_EQ(folder.Read("title"), "Кукольный дом\n") << folder.Read("err");
        EXPECT_THAT(folder.Read("err"), HasSubstr("Another copy of the game is running"));
        // Compared after both runs, with and without a display, while the lock is still held.
        EXPECT_EQ(snapshot(), before);
        close(lock);
    }
}

// Minimised, the window's loop looks for the window's return a few times a second and sleeps in between, whatever
// the display: here there is none.
TEST_F(ProgramsTest, AMinimisedGameSleepsBetweenAFewWakesASecond) {
    options.headless = true;
    options.firstScene = "TestFloor";
    Application application(options, RegisterGame);
    Device::CheckProfile();
    application.Launch();
    // The id is taken on this thread because the window loop will run on it. The watcher reads the
    // same file from another thread, so its own sleeps are not counted.
    const std::string status = "/proc/self/task/" + std::to_string(syscall(SYS_gettid)) + "/status";
    const auto wakes = [&] {
        std::ifstream file(status);
        for (std::string line; std::getline(file, line);) {
            // This count grows when the thread gives up the processor to wait, so each sleep of
            // the loop adds to it. Matching from the start of the line leaves out the nonvoluntary
            // count, whose name ends the same way.
            if (line.starts_with("voluntary_ctxt_switches:")) return std::stol(line.substr(line.find(':') + 1));
        }
        return -1L;
    };
    const auto push = [](Uint32 type, SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = type;
        event.window.event = what;
        SDL_PushEvent(&event);
    };
    long waked = 0;
    // Runs beside the loop, which blocks this thread until it is told to quit. One second passes
    // before the window is minimised and one more for the loop to settle; the wakes are then
    // counted over 2 seconds, and the quit event lets the loop return.
    std::jthread watch([&] {
        using namespace std::chrono_literals;
        std::this_thread::sleep_for(1s);
        push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        std::this_thread::sleep_for(1s);
        const long before = wakes();
        std::this_thread::sleep_for(2s);
        waked = wakes() - before;
        push(SDL_QUIT, {});
    });
    RunWindowLoop(application);
    // Joined by hand because waked is read next; left to its destructor, the thread would be
    // joined only after the check.
    watch.join();
    // Over the 2 seconds measured this allows ten wakes a second; a loop still waking 60 times a
    // second would reach about 120.
    EXPECT_LE(waked, 20);
}

}  // namespace
}  // namespace dollhouse
