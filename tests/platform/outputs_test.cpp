#include <gmock/gmock.h>

#include <filesystem>

#include "platform/analytics/event_sink.h"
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
        EXPECT_TRUE(fs::is_fifo(path + ".bad")) << path;
        EXPECT_TRUE(app.Logged(path + " is not a regular file, and has been set aside as " + path + ".bad"));
    }
    EXPECT_THAT(app.folder.Read("data/analytics/engine.jsonl"), testing::HasSubstr(R"("event":"first")"));
    EXPECT_GT(fs::file_size(video), 0u);
}

}  // namespace
}  // namespace dollhouse
