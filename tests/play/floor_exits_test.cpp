#include "engine/core/time.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "tests/play/play_test.h"

namespace dollhouse {
namespace {

using FloorExits = PlayTest;

TEST_F(FloorExits, ButtonsLeadFromTheMenuThroughEveryFloorAndBack) {
    Launch();
    for (const std::string scene :
         {"Basement", "FirstFloor", "SecondFloor", "ThirdFloor", "SecondFloor", "FirstFloor", "Hypermarket_Floor_01",
          "Hypermarket_Floor_02", "Hypermarket_Floor_03", "Hypermarket_Floor_04", "Hypermarket_Floor_05",
          "Hypermarket_Floor_04", "Hypermarket_Floor_03", "Hypermarket_Floor_02", "Hypermarket_Floor_01", "FirstFloor",
          "Basement"}) {
        ASSERT_TRUE(game->WaitUntil([&] { return Control("to-" + scene).has_value(); })) << scene;
        TapControl("to-" + scene);
        ASSERT_TRUE(game->WaitUntil([&] { return SceneLoaderBase::IsSceneActive(scene); })) << scene;
    }
    ASSERT_TRUE(game->WaitUntil([] { return Control("home").has_value(); }));
    TapControl("home");
    EXPECT_TRUE(game->WaitUntil([] { return Control("play").has_value(); }));
}

TEST_F(FloorExits, APauseEndsByItsButtonByAnyTapAndByTheBackKey) {
    Launch("FirstFloor");
    const auto pause = [&] {
        TapControl("pause");
        game->Wait(0.5);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(Control("day-night")) << "the panel covers the floor's other screens";
    };
    for (const char* way : {"resume", "Blocker"}) {
        pause();
        TapControl(way);
        game->Wait(0.5);
        EXPECT_EQ(Time::Scale(), 1) << way;
    }

    game->Pause();
    game->Resume();
    EXPECT_TRUE(Control("day-night"));
    EXPECT_EQ(Time::Scale(), 1) << "the background leaves no pause behind";

    pause();
    game->Press(Key::Escape);
    EXPECT_TRUE(game->WaitUntil([] { return Control("play").has_value(); }));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace dollhouse
