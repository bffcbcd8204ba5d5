#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/device/date_time.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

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
    EXPECT_EQ(app.Problems().size(), 4u);
}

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

TEST(Prefs, ADamagedFileIsSetAside) {
    for (const std::string damaged : {"{\"count\": 3, ", "[]", "{\"count\": 3, \"list\": []}"}) {
        TestApp app;
        app.folder.Write("data/prefs.json", damaged);
        EXPECT_FALSE(Prefs::Has("count"));
        EXPECT_EQ(app.folder.Read("data/prefs.json.bad"), damaged);
    }
}

TEST(Device, AProfileOverridesOnlyMembersThatExist) {
    TestApp app(RegisterEngine, TestApp::Later());
    app.WriteDevice(R"({"platform": "iOS", "safe_area": [0.25, 0, 0.5, 1]})");
    app.Launch();
    EXPECT_EQ(Device::GetPlatform(), Platform::iOS);
    EXPECT_EQ(Device::SafeArea(), (Rect{320, 0, 640, 720}));
    EXPECT_FALSE(Device::IsDebugBuild());

    app.WriteDevice(R"({"platfrom": "iOS"})");
    app.Launch();
    EXPECT_THROW(Device::CheckProfile(), DataError);
}

TEST(DateTime, ReadsBackOnlyItsOwnForm) {
    EXPECT_EQ(DateTime::From(DateTime::Parse("2026-06-01T07:59:00")->Moment()).ToString(), "2026-06-01T07:59:00");
    for (const char* bad :
         {"", "2026-02-30T10:00:00", "2026-06-01T24:00:00", "2026-6-1T1:0:0", "2026-06-01T10:00:00Z"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace dollhouse
