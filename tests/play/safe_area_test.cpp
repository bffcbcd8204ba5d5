#include "tests/play/play_test.h"

namespace dollhouse {
namespace {

/// A screen with a notch on the left and bars above and below, none of them as wide as another.
constexpr std::string_view Notched =
    R"({"language": "English", "reachability": "none", "safe_area": [0.1, 0.05, 0.85, 0.85]})";
/// What the notch and the bars take of a 1280 by 720 screen, in pixels.
constexpr float Left = 128, Right = 64, Bottom = 36, Top = 72;

class SafeAreaTest : public PlayTest {
protected:
    /// Where the controls are, once the scene is up.
    std::vector<Vec2> Places(const std::string& scene, const std::vector<std::string>& controls) {
        Launch(scene);
        EXPECT_TRUE(game->WaitUntil([&] { return Control(controls.front()).has_value(); })) << scene;
        game->Wait(1);
        std::vector<Vec2> places;
        for (const std::string& control : controls) {
            const auto place = Control(control);
            EXPECT_TRUE(place) << control;
            places.push_back(place.value_or(Vec2(-1000, -1000)));
        }
        return places;
    }
};

TEST_F(SafeAreaTest, TheMenusAndTheFloorsButtonsMoveInByTheirCornersInsets) {
    // The driver's screen points run down from the top left.
    const Vec2 topLeft(Left, Top), topRight(-Right, Top), bottomRight(-Right, -Bottom);
    const struct {
        std::string scene;
        std::vector<std::string> controls;
        std::vector<Vec2> moves;
    } screens[] = {
        {"", {"settings", "tester-trigger"}, {topRight, topLeft}},
        {"FirstFloor",
         {"home", "day-night", "photo", "to-SecondFloor", "character-panel"},
         {topLeft, topLeft, topLeft, topRight, bottomRight}},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.scene.empty() ? "menu" : screen.scene);
        UseDevice(R"({"language": "English", "reachability": "none"})");
        const std::vector<Vec2> whole = Places(screen.scene, screen.controls);
        UseDevice(Notched);
        const std::vector<Vec2> inset = Places(screen.scene, screen.controls);
        for (std::size_t i = 0; i < screen.controls.size(); ++i) {
            EXPECT_NEAR(inset[i].x - whole[i].x, screen.moves[i].x, 0.5f) << screen.controls[i];
            EXPECT_NEAR(inset[i].y - whole[i].y, screen.moves[i].y, 0.5f) << screen.controls[i];
        }
    }
}

}  // namespace
}  // namespace dollhouse
