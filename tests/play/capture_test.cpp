/*
 * Plays the game as a finger would and judges photos, recordings and the splash movie by what
 * reaches the display, the disk and the log. A test launches a scene, taps or holds named
 * controls, lets game time pass, and then reads files under the test's folder or compares pictures
 * through Difference. A reference picture and the button's place must be taken before the press,
 * because the flash or the recording changes what is on screen. Launching again keeps the folder,
 * so later launches find the files of earlier ones.
 */
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/video/movie_player.h"
#include "game/capture/recorder_ui.h"
#include "game/capture/recorders.h"
#include "game/gates/code_checkers.h"
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The mean difference of a channel over an area given in pixels of `b`, with `a` stretched to b's height and centred.
double Difference(const Bitmap& a, const Bitmap& b, Rect area = {100, 0, 1080, 720}) {
    // Both axes use the ratio of the heights, and x is measured from the middle, so pictures of
    // different shapes line up. With b at 1280 by 720 and a at 1536 by 1024 the ratio is 1.422: x
    // = 100 lies 540 left of b's middle, which is 768 left of a's, its column 0. The default area
    // thus spans just the width of such a photo.
    const float scale = static_cast<float>(a.height) / static_cast<float>(b.height);
    double sum = 0;
    for (float y = area.y; y < area.y + area.height; ++y) {
        for (float x = area.x; x < area.x + area.width; ++x) {
            const Pixel p = a.At(a.width / 2 + static_cast<int>((x - static_cast<float>(b.width) / 2) * scale),
                                 static_cast<int>(y * scale));
            const Pixel q = b.At(static_cast<int>(x), static_cast<int>(y));
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    // Three channels per pixel, so the result is in steps of one channel and does not grow with
    // the area.
    return sum / (3 * area.width * area.height);
}

class CaptureTest : public PlayTest {
protected:
    // Needs a screen captured while the button was visible. The button's square of 60 by 60 is
    // under half a percent of the default area, so its absence hardly moves the first mean; the
    // second looks at that square alone, where a picture without the button must differ clearly.
    static void ExpectRoomWithoutButtons(const Bitmap& picture, const Bitmap& screen, Vec2 button) {
        EXPECT_LT(Difference(picture, screen), 8);
        EXPECT_GT(Difference(picture, screen, {button.x - 30, button.y - 30, 60, 60}), 20);
    }

    static bool RoomSounds() { return Named<AudioSource>("Outside")->IsPlaying(); }
    static bool Shows(std::string_view path) { return static_cast<bool>(SceneObject::Find(path)); }

    std::vector<std::string> FilesIn(const std::string& path) const {
        // With an error code the iterator does not throw when the folder is missing or is a plain
        // file; it is then at its end and the list is empty. The order of entries is unspecified,
        // so callers take the first only after checking that there is just one.
        std::error_code missing;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder / ("data/" + path), missing))
            files.push_back(entry.path());
        return files;
    }
    std::vector<std::string> Recordings() const { return FilesIn("cache/Recordings"); }

    void TakePhoto() {
        TapControl("photo");
        game->Wait(1.5);
    }

    // Recording begins after about 3 seconds of holding, so the default leaves a tenth of a second
    // recorded when the finger lifts, and 3.5 leaves half a second.
    void HoldRecord(double seconds = 3.1) {
        game->Down(Control("record").value());
        game->Wait(seconds);
        game->Up();
    }
};

TEST_F(CaptureTest, PhotosShowTheRoomAndAreNumberedOnAfterARestart) {
    Launch("FirstFloor");
    const Bitmap screen = Display::Capture();
    TapControl("photo");
    game->Step();
    EXPECT_GT(Difference(Display::Capture(), screen), 15) << "the flash";
    TakePhoto();
    ASSERT_THAT(FilesIn("gallery"), SizeIs(1)) << "the shutter still sounded at the second press";

    const std::string file = folder.Read("data/files/Resources/Screenshot/Screenshot0.jpg");
    // The stored file is named jpg but holds PNG data, and the gallery gets the same bytes.
    EXPECT_TRUE(file.starts_with("\x89PNG") && file == folder.Read("data/gallery/screenshot0.png"));
    const Bitmap photo = Bitmap::Decode(file).value();
    ASSERT_EQ(std::pair(photo.width, photo.height), std::pair(1536, 1024));
    EXPECT_TRUE(photo.IsOpaque());
    ExpectRoomWithoutButtons(photo, screen, *Control("photo"));

    UseDevice(R"({"platform": "Desktop"})");
    Launch("FirstFloor");
    TakePhoto();
    EXPECT_TRUE(folder.Has("data/files/Resources/Screenshot/Screenshot1.jpg"));
}

// The window stands still while a photo is made and stored, and its next frame is as long as that took; the flash
// still fades over its own time after it. Only that one frame gives up the photo's time: a shorter one still counts an
// ordinary frame, and those after it count whole, as on a device at 30 frames a second.
TEST_F(CaptureTest, TheFlashOfAPhotoThatTakesTimeFadesOverItsOwnTime) {
    Launch("FirstFloor");
    static constexpr double Taking = 0.25;
    const auto takeSlowPhoto = [this] {
        // The sleep takes real time inside the write. The path is tested first, so other writes do
        // not use up the single delay, and each call installs a new lambda with its own flag.
        Files::InterceptWrites([slowed = false](Files::WriteStep, const std::string& path) mutable {
            if (path.find("Screenshot") != std::string::npos && !std::exchange(slowed, true))
                std::this_thread::sleep_for(std::chrono::duration<double>(Taking));
            return true;
        });
        TapControl("photo");
        // The photo is written within the tap, so the delay can be lifted here, before other
        // writes come.
        Files::InterceptWrites({});
    };
    const auto expectFrame = [](double seconds, const char* why) {
        EXPECT_FLOAT_EQ(Time::Delta(), static_cast<float>(seconds)) << why;
        EXPECT_FLOAT_EQ(Time::RealDelta(), static_cast<float>(seconds)) << why;
    };
    takeSlowPhoto();
    ASSERT_TRUE(folder.Has("data/files/Resources/Screenshot/Screenshot0.jpg"));

    const auto light = [] { return Named<Image>("Flash/Light")->GetColor().a; };
    // The frame lasts 0.25 seconds plus an ordinary frame; once the photo's time is taken off, the
    // flash has aged by one ordinary frame only.
    game->Step(Taking + Driver::FrameTime, Drawing::Draw);
    const float first = light();
    EXPECT_GT(first, 0.6f) << "the flash was over at once";
    game->Wait(0.2);
    EXPECT_GT(light(), 0.05f) << "it is still fading";
    EXPECT_LT(light(), first);
    game->Wait(0.3);
    EXPECT_EQ(light(), 0) << "it has faded";

    takeSlowPhoto();
    ASSERT_TRUE(folder.Has("data/files/Resources/Screenshot/Screenshot1.jpg"));
    // At 0.125 seconds this frame is shorter than the 0.25 the photo took, so a plain subtraction
    // would go below zero. The unused rest must not be carried over to the frames that follow.
    game->Step(Taking / 2);
    expectFrame(Driver::FrameTime, "a frame shorter than the photo took");
    for (int frame = 0; frame < 3; ++frame) {
        game->Step(1.0 / 30);
        expectFrame(1.0 / 30, "a frame after the one that gave up the photo's time");
    }
}

TEST_F(CaptureTest, AfterAFailedPhotoTheNextOneWorks) {
    Launch("FirstFloor");
    // Returning false makes the write fail.
    Files::InterceptWrites([](Files::WriteStep, const std::string&) { return false; });
    TakePhoto();
    Files::InterceptWrites({});
    EXPECT_THAT(game->TakeLog(), testing::Contains(testing::Field(&LogLine::level, LogLevel::Exception)));
    EXPECT_THAT(FilesIn("files/Resources/Screenshot"), IsEmpty());
    TakePhoto();
    // The failed attempt did not use up number 0.
    EXPECT_TRUE(folder.Has("data/files/Resources/Screenshot/Screenshot0.jpg"));
}

TEST_F(CaptureTest, ARecordingIsAVideoOfTheRoomToReplayAndShare) {
    Launch("FirstFloor");
    const Bitmap screen = Display::Capture();
    const Vec2 button = Control("record").value();
    HoldRecord();
    game->Wait(4.9);
    EXPECT_TRUE(RoomSounds());
    EXPECT_FALSE(Control("record"));
    // 3.1 seconds held and 4.9 waited, less the 3 before recording starts, make 5. The tolerance
    // of 0.002 is about a third of a second on a bar that fills in 180.
    EXPECT_NEAR(Named<Image>("Filling")->FillAmount(), 5.0 / 180, 0.002);
    TapControl("stop-record");
    EXPECT_FALSE(RoomSounds());

    ASSERT_THAT(Recordings(), SizeIs(1));
    const std::string path = Recordings()[0];
    // The exit status is checked before the output is parsed, since parsing an empty file would
    // throw. The quotes keep a path with spaces in one piece.
    ASSERT_EQ(std::system(("ffprobe -v error -of json -show_streams '" + path + "' >" + folder / "probe").c_str()), 0);
    const auto streams = nlohmann::json::parse(folder.Read("probe"))["streams"];
    ASSERT_EQ(streams.size(), 2);
    EXPECT_EQ(streams[0]["codec_name"], "h264");
    EXPECT_EQ(streams[0]["avg_frame_rate"], "30/1");
    EXPECT_EQ(streams[0]["height"], 720);
    EXPECT_EQ(streams[1]["codec_name"], "aac");
    // ffprobe writes durations as strings, hence the conversion.
    for (const auto& stream : streams) EXPECT_NEAR(std::stod(stream["duration"].get<std::string>()), 5, 0.3);
    ExpectRoomWithoutButtons(*Movie(path).FrameAt(2), screen, button);

    game->Wait(0.5);
    TapControl("replay");
    // Still inside a movie of 5 seconds, which must then end by itself within the next one.
    game->Wait(4.5);
    EXPECT_TRUE(MoviePlayer::IsPlaying());
    ExpectRoomWithoutButtons(Display::Capture(), screen, button);
    EXPECT_TRUE(game->WaitUntil([] { return !MoviePlayer::IsPlaying(); }, 1));

    const auto crossesShown = [] {
        return std::vector{Shows("Replay/Card/close-replay"), Shows("ShareGate/Card/close")};
    };
    EXPECT_THAT(crossesShown(), testing::ElementsAre(true, false));
    TapControl("share");
    game->Wait(0.5);
    EXPECT_THAT(crossesShown(), testing::ElementsAre(false, true)) << "one close button at a time";
    TapControl("close");
    game->Wait(0.5);
    EXPECT_THAT(crossesShown(), testing::ElementsAre(true, false)) << "the question was left unanswered";
    TapControl("share");
    game->Wait(0.5);
    EXPECT_THAT(FilesIn("gallery"), IsEmpty()) << "not before the gate is passed";
    const auto gate = Named<Transform>("ShareGate")->GetComponentInChildren<MathCodeChacker>();
    // The answer is typed digit by digit, 12 as key-1 and then key-2, and the last digit passes
    // the gate without a further tap.
    for (const char digit : std::to_string(gate->CurrentExample().Result())) TapControl(std::string("key-") + digit);
    game->Wait(0.5);
    ASSERT_THAT(FilesIn("gallery"), SizeIs(1));
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of two videos.
    EXPECT_TRUE(Files::Read(FilesIn("gallery")[0]) == Files::Read(path));
    EXPECT_TRUE(Named<Transform>("Saved")->IsActiveAndEnabled());
    EXPECT_THAT(crossesShown(), testing::ElementsAre(true, false));

    TapControl("close-replay");
    game->Wait(0.5);
    EXPECT_TRUE(Control("record") && RoomSounds());
    EXPECT_FALSE(FindComponent<VideoRecorder_Mp4>()->IsReplayAvailable());
}

TEST_F(CaptureTest, ARecordingThatDoesNotStartLeavesTheScreenIdle) {
    const auto expectIdle = [&](const char* why) {
        // Long enough for a recording that starts late to show itself.
        game->Wait(2);
        EXPECT_TRUE(Control("record") && RoomSounds()) << why;
        EXPECT_FALSE(Control("stop-record") || Control("replay")) << why;
        EXPECT_THAT(Recordings(), IsEmpty()) << why;
    };
    UseDevice(R"({"refused_permissions": ["android.permission.RECORD_AUDIO"]})");
    Launch("FirstFloor");
    HoldRecord();
    expectIdle("permission refused");
    EXPECT_TRUE(Logged("The microphone may not be used"));

    UseDevice("{}");
    Launch("FirstFloor");
    game->Down(Control("record").value());
    // Short of the 3 seconds at which recording begins, though the room has already fallen silent.
    game->Wait(2);
    EXPECT_FALSE(RoomSounds());
    game->Up();
    expectIdle("let go early");

    // With a file at this path the folder cannot be created, and FilesIn still reports no
    // recordings.
    folder.Write("data/cache/Recordings", "a file in the folder's place");
    HoldRecord();
    expectIdle("nowhere to write");
    EXPECT_TRUE(Logged("cannot write the video"));
}

TEST_F(CaptureTest, HoweverARecordingEndsItsFileIsFinished) {
    options.width = 320;
    options.height = 180;
    const auto expectFinished = [&](const char* how, double seconds) {
        ASSERT_THAT(Recordings(), SizeIs(1)) << how;
        EXPECT_NEAR(Movie(Recordings()[0]).Duration(), seconds, 0.4) << how;
        // The next case again expects exactly one recording.
        std::filesystem::remove(Recordings()[0]);
    };
    Launch("FirstFloor");
    HoldRecord(3.5);
    SceneManager::LoadNow("MainMenu");
    expectFinished("leaving the floor", 0.5);

    Launch("FirstFloor");
    HoldRecord(3.5);
    Quit();
    expectFinished("quitting", 0.5);

    Launch("FirstFloor");
    // Set on the live component after the launch. With a limit of 1 second, recording runs from
    // about 3 to 4 seconds into the hold of 5, so it ends while the finger is still down.
    Registry::Current().ReadFields(*FindComponent<VideoRecorderUI>(),
                                   DataNode::Parse(R"({"_maxRecordDuration": 1})", "test"));
    HoldRecord(5);
    EXPECT_TRUE(Control("replay"));
    EXPECT_FALSE(RoomSounds()) << "the finger left the record button only now";
    expectFinished("running out of time", 1);
}

TEST_F(CaptureTest, TheScreenKitRecordsThroughAChangeOfScene) {
    Launch("FirstFloor");
    const auto addKit = [&] {
        const auto kit = SceneObject::Create("Kit")->AddComponent<VideoRecorder_ScreenKit>();
        game->Wait(0.3);
        return kit;
    };
    PermissionManager::AskMicrophonePermission();
    addKit()->StartRecording();
    SceneManager::LoadNow("FirstFloor");
    // The first kit went with its scene; a new one must find the recording still running and be
    // able to stop it.
    const auto kit = addKit();
    EXPECT_TRUE(kit->IsRecording());
    kit->StopRecording();
    ASSERT_TRUE(game->WaitUntil([&] { return kit->IsReplayAvailable(); }));
    kit->Replay();
    EXPECT_TRUE(MoviePlayer::IsPlaying());
    // Called while the movie plays; the file must go all the same.
    kit->Clear();
    EXPECT_THAT(Recordings(), IsEmpty());
}

TEST_F(CaptureTest, TheSplashMovieFillsTheScreenBeforeTheMenu) {
    RawFrame red(64, 64, 0xff0000);
    folder.Write("assets/settings/ProjectSettings.json", R"({"splash_video_path": "splash.mp4"})");
    Mp4Writer writer(folder / "assets/splash.mp4", {.width = 64, .height = 64});
    writer.WriteFrame(red, 4);
    writer.Finish();

    Launch();
    // A tap during the splash must not cut it short: 3.5 seconds later it is still on screen.
    game->Tap({640, 360});
    game->Wait(3.5);
    // A square movie fitted whole into a wide screen would leave bars at the sides, so red in the
    // corner shows that it fills the screen.
    const Pixel corner = Display::Capture().At(5, 5);
    EXPECT_TRUE(corner.r > 240 && corner.g < 15);
    EXPECT_EQ(GameState::Read().scene, "InitScene");
    EXPECT_TRUE(game->WaitUntil([] { return Control("play").has_value(); }));
}

}  // namespace
}  // namespace dollhouse
