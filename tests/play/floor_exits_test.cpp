#include "engine/core/time.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "tests/play/play_test.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse {
namespace {

class FloorExits : public PlayTest {
protected:
    void Arrive(const std::string& scene) {
        const auto ready = [&] { return SceneLoaderBase::IsSceneActive(scene) && !SceneLoaderBase::IsLoadingLevel(); };
        if (!game->WaitUntil(ready)) throw std::runtime_error("never came to " + scene);
        game->Wait(1.5);
    }

    void TakeArrow(const std::string& scene) {
        TapControl("to-" + scene);
        Arrive(scene);
    }

    void TakeLift(const std::string& way, const std::string& scene) {
        const auto lift = QvScenePropsController::Instance()->GetContainer(scene.starts_with("Hypermarket") ? 2 : 1);
        game->Tap(Reach(lift->GetTransform()->Parent()->Find(way)->GetObject()));
        Arrive(scene);
    }

    static Vec2 Above(std::string_view path, float height) {
        return Vec2(SceneObject::Find(path)->GetTransform()->Position()) + Vec2(0, height);
    }
};

TEST_F(FloorExits, ArrowsLeadFromTheMenuThroughEveryFloorAndBack) {
    Launch();
    Arrive("MainMenu");
    TapControl("play");
    Arrive("FirstFloor");
    for (const char* scene :
         {"Basement", "FirstFloor", "SecondFloor", "ThirdFloor", "SecondFloor", "FirstFloor", "Hypermarket_Floor_01",
          "Hypermarket_Floor_02", "Hypermarket_Floor_03", "Hypermarket_Floor_04", "Hypermarket_Floor_05",
          "Hypermarket_Floor_04", "Hypermarket_Floor_03", "Hypermarket_Floor_02", "Hypermarket_Floor_01", "FirstFloor"})
        TakeArrow(scene);
    TapControl("home");
    Arrive("MainMenu");
}

TEST_F(FloorExits, ACharacterRidesTheHousesLiftToEveryFloor) {
    Launch("Basement");
    const auto dog = Summon("dog_adult", {-19, -4.5f});
    const std::int64_t id = dog->PropsID();
    Carry(dog, Above("Garage/Lift/Cabin", 2.5f));
    const auto rider = [&] { return QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(id); };
    for (const char* scene : {"FirstFloor", "SecondFloor", "ThirdFloor"}) {
        TakeLift("up", scene);
        ASSERT_EQ(HolderOf(rider())->Name(), "Cabin") << scene;
    }
    Carry(rider(), {-19, -2.5f});
    for (const char* scene : {"SecondFloor", "FirstFloor", "Basement"}) TakeLift("down", scene);
    EXPECT_EQ(rider()->StandOnSceneName(), "ThirdFloor");
}

TEST_F(FloorExits, ShoppingComesDownInTheLiftAndHomeInTheTrolley) {
    Launch("Hypermarket_Floor_01");
    for (const char floor : std::string_view("2345")) TakeLift("up", std::string("Hypermarket_Floor_0") + floor);
    const auto bought = [] { return ItemsNamed("lava_lamp").at(0); };
    TakeLift("down", "Hypermarket_Floor_04");
    Carry(bought(), {-15, -4});
    Carry(bought(), Above("Kitchenware/Lift/Cabin", 1.5f));
    for (const char floor : std::string_view("321")) TakeLift("down", std::string("Hypermarket_Floor_0") + floor);
    for (const float x : {-14.0f, -2.0f, 10.0f}) Carry(bought(), {x, -4.2f});
    Carry(bought(), Above("Checkout/Trolley/Basket", 1.5f));

    TakeArrow("FirstFloor");
    ASSERT_EQ(HolderOf(bought())->Name(), "Basket");
    Carry(bought(), {-21, -4});
    TakeArrow("Hypermarket_Floor_01");
    EXPECT_TRUE(ItemsNamed("lava_lamp").empty());
    TakeArrow("FirstFloor");
    EXPECT_EQ(ItemsNamed("lava_lamp").size(), 1u);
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
