/*
 * Drives the running game through its tester menu by tapping named controls and pressing keys,
 * then checks which controls appear, what is logged or copied, and the time scale. Each test calls
 * OpenMenu with a device description in JSON, then Knock to bring up the code field and Enter to
 * submit a code. A refused code leaves the field in place, so Enter can be called again.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "framework/core/service_container.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/testers/test_helper.h"
#include "tests/play/play_test.h"

namespace dollhouse {
namespace {

struct Testers : PlayTest {
    void OpenMenu(std::string_view device) {
        UseDevice(device);
        Launch();
        ASSERT_TRUE(game->WaitUntil([] { return Control("tester-trigger").has_value(); }));
    }

    void Knock(int times) {
        for (int tap = 0; tap < times; ++tap) TapControl("tester-trigger");
        game->Wait(0.2);
    }

    void Enter(const std::string& code) {
        TapControl("tester-code");
        // Four backspaces clear what an earlier attempt left, so 4712 followed by 4711 submits
        // 4711 and not 47124711.
        for (int digit = 0; digit < 4; ++digit) game->Press(Key::Backspace);
        game->Type(code);
        TapControl("Enter");
        game->Wait(0.2);
    }

    void LeaveBy(std::string_view button) {
        TapControl(button);
        EXPECT_TRUE(game->WaitUntil([] { return Control("play").has_value(); }));
    }
};

TEST_F(Testers, SixQuickTapsReachAGateThatShipsShut) {
    OpenMenu("{}");
    Knock(5);
    // Ten taps split 5 and 5 by this pause must not bring up the code field; one more makes six in
    // the second run, and does.
    game->Wait(8);
    Knock(5);
    ASSERT_FALSE(Control("tester-code"));
    Knock(1);
    Enter("");
    EXPECT_FALSE(Control("Close"));
    LeaveBy("Cancel");
}

TEST_F(Testers, TheRightCodeOpensTheWindowAndItsOverlayOutlastsIt) {
    OpenMenu(R"({"tester_access_code": "4711"})");
    Knock(6);
    Enter("4712");
    ASSERT_FALSE(Control("Close"));
    Enter("4711");
    for (const char* row : {"Debug Vyr", "Enable Music", "Update bundles", "Test Push", "Test Helper"}) TapControl(row);
    LeaveBy("Close");
    EXPECT_FALSE(Logged("4711"));

    Log::Warning("harmless");
    Log::Write(LogLevel::Error, "broken", "one\ntwo\n\nthree\nfour\nfive");
    game->Wait(1.5);
    const auto overlay = ServiceContainer::gameObject()->GetComponent<HiddenInformation::TestHelper>();
    EXPECT_THAT(overlay->SystemInfo(), testing::ContainsRegex("MainMenu.* FPS: (59|60)$"));
    TapControl("Click to copy");
    // The copied error keeps its first three non-blank lines, dropping four and five, and the
    // warning is absent.
    EXPECT_EQ(Device::Clipboard(), "-- broken\n > one\n > two\n > three\n\n");
    game->Tap({250, 380});
    EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(Testers, TheWindowShowsAdvertisementsAndAsksForAReview) {
    OpenMenu(R"({"tester_access_code": "4711", "test_ads": true, "reachability": "wifi"})");
    game->Wait(7);
    Knock(6);
    Enter("4711");
    TapControl("Debug Ads");
    for (const char* kind : {"Interstitial", "Rewarded"}) {
        ASSERT_TRUE(game->WaitUntil([&] { return Control(kind).has_value(); })) << kind;
        TapControl(kind);
        ASSERT_TRUE(game->WaitUntil([] { return Control("close-ad").has_value(); })) << kind;
        TapControl("close-ad");
        game->Wait(1);
    }
    TapControl("Rate app");
    EXPECT_TRUE(WarningPanel::IsShown());
}

}  // namespace
}  // namespace dollhouse
