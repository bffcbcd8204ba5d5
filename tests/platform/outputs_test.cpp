/*
 * Checks how the analytics file and the video recorder treat what already lies in their folders.
 * One test puts named pipes where the output files should go; the other fills the recordings
 * folder with old recordings, lookalikes and a link, then makes room for a new one. Both examine
 * the files on disk afterwards, along with the log.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/analytics/event_sink.h"
#include "platform/recorder/mp4_recorder.h"
#include "platform/recorder/mp4_writer.h"
#include "platform/register.h"
#include "tests/support/pipes.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

namespace fs = std::filesystem;

TEST(Outputs, NeitherAnalyticsNorARecordingWaitsAtANamedPipe) {
    TestApp app(RegisterPlatform);
    const std::string events = app.folder / "data/analytics/engine.jsonl";
    const std::string video = app.folder / "data/cache/Recordings/recording.mp4.part";
    // Opening a pipe for writing normally blocks until someone reads from it, so a writer that
    // opened these paths unchecked could hang. They must exist before either writer is created.
    const Pipes pipes({events, video});

    EventFile(events).Send("first");
    EXPECT_NO_THROW({
        Mp4Writer writer(video, {.width = 64, .height = 64});
        RawFrame picture(64, 64);
        writer.WriteFrame(picture, 0);
        writer.Finish();
    });
    EXPECT_FALSE(pipes.Waited());
    for (const std::string& path : {events, video}) {
        // The pipe is renamed, not deleted, and an ordinary file takes its place under the
        // original name. The last two checks read that new file.
        EXPECT_TRUE(fs::is_fifo(path + ".bad")) << path;
        EXPECT_TRUE(app.Logged(path + " is not a regular file, and has been set aside as " + path + ".bad"));
    }
    EXPECT_THAT(app.folder.Read("data/analytics/engine.jsonl"), testing::HasSubstr(R"("event":"first")"));
    EXPECT_GT(fs::file_size(video), 0u);
}

// Making room for a new recording removes the earliest of the recorder's own, and only those.
TEST(Outputs, ANewRecordingRemovesOnlyTheEarliestRecordings) {
    TestApp app(RegisterPlatform);
    const std::string folder = "data/cache/Recordings/";
    const char* recordings[] = {"recording_2026-01-01T10-00-00.mp4", "recording_2026-01-02T10-00-00.mp4",
                                "recording_2026-01-03T10-00-00.mp4"};
    // Near misses that must survive: a name of the user's own, a plain text file, a recording's
    // name with a further extension, and the right prefix without a date.
    const char* users[] = {"MyClip.mp4", "notes.txt", "recording_2025-01-01T10-00-00.mp4.txt", "recording_old"};
    for (const char* name : recordings) app.folder.Write(folder + name, "video");
    for (const char* name : users) app.folder.Write(folder + name, "mine");
    app.folder.Write("outside.mp4", "mine");
    // By name this link is the earliest recording of all. It must be neither removed nor counted
    // in place of a real one, and the file it points to must stay untouched.
    fs::create_symlink(app.folder / "outside.mp4", app.folder / (folder + "recording_2025-01-01T10-00-00.mp4"));
    {
        // Constructing the recorder is enough to clear out old files; nothing is recorded. It is
        // destroyed before the checks begin.
        Mp4Recorder recorder({.width = 64, .height = 64}, [](const std::string&) {});
    }
    EXPECT_FALSE(app.folder.Has(folder + recordings[0]));
    EXPECT_TRUE(app.Logged("Removed " + app.folder / folder + recordings[0] + ", an earlier recording"));
    for (const char* name : {recordings[1], recordings[2]}) EXPECT_EQ(app.folder.Read(folder + name), "video") << name;
    for (const char* name : users) EXPECT_EQ(app.folder.Read(folder + name), "mine") << name;
    EXPECT_TRUE(fs::is_symlink(app.folder / (folder + "recording_2025-01-01T10-00-00.mp4")));
    EXPECT_EQ(app.folder.Read("outside.mp4"), "mine");
}

}  // namespace
}  // namespace dollhouse
