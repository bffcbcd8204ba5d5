/*
 * Plays the Hypermarket floors with finger gestures and checks what each floor then holds or
 * shows. A test launches its floor, finds objects by scene path, acts through Tap, Pull or the
 * base class's Carry, and reads positions, holders or item counts. The gestures are followed by a
 * wait, so the checks meet a settled scene.
 */
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"
#include "world/containers/container.h"
#include "world/props/generator.h"

namespace dollhouse {

namespace {

class HypermarketPlay : public PlayTest {
protected:
    // Dereferences what it finds at once, so the path must name an object that exists. Shows is
    // the one to use where an object may be absent.
    static Vec2 PlaceOf(std::string_view path) { return SceneObject::Find(path)->GetTransform()->Position(); }
    static bool Shows(std::string_view path) { return static_cast<bool>(SceneObject::Find(path)); }

    void Tap(std::string_view path) {
        game->Tap(Reach(SceneObject::Find(path)));
        game->Wait(0.3);
    }

    // Reach comes first because it may scroll the view, and the world point must be turned into a
    // screen point under the camera's final place.
    void Pull(std::string_view dispenser, Vec2 to) {
        const Vec2 from = Reach(SceneObject::Find(dispenser));
        game->Drag(from, Driver::WorldToScreen(to));
        game->Wait(2);
    }
};

TEST_F(HypermarketPlay, AFingerReachesEveryThingAndEveryDispenser) {
    for (const char floor : std::string_view("12345")) {
        Launch(std::string("Hypermarket_Floor_0") + floor);
        std::vector<Ref<SceneObject>> wanted;
        for (const auto& dispenser : FindComponents<QvPropsGenerator>()) wanted.push_back(dispenser->GetObject());
        for (const auto& thing : FindComponents<QvPropsData>()) {
            if (HolderOf(thing) && !thing->GetObject()->Path().starts_with("Floor/CharacterPanel")) {
                wanted.push_back(thing->GetObject());
            }
        }
        // Keeps the test from passing on a nearly empty list, which would leave nothing to report
        // as out of reach.
        ASSERT_GE(wanted.size(), 50u);
        // Seven looks, from -18 to 18. An object is struck off at the first look that gives it a
        // touch point, so what remains was reachable from none of them.
        for (float x = -18; x <= 18; x += 6) {
            game->Look(x);
            std::erase_if(wanted, [](Ref<SceneObject> object) { return GameState::TouchPoint(object).has_value(); });
        }
        for (const auto& object : wanted) ADD_FAILURE() << "floor " << floor << ": " << object->Path();
    }
}

TEST_F(HypermarketPlay, FruitNeverRunsOutAndTheTillRings) {
    Launch("Hypermarket_Floor_01");
    const std::size_t apples = ItemsNamed("apple").size();
    for (const float x : {-20.0f, -18.0f}) Pull("Greengrocer/FruitStall/Apple/Dispenser", {x, -4});
    EXPECT_EQ(ItemsNamed("apple").size(), apples + 2);

    const float shut = PlaceOf("Checkout/Till/Register/Drawer").y;
    Tap("Checkout/Till/Register");
    EXPECT_LT(PlaceOf("Checkout/Till/Register/Drawer").y, shut - 0.1f);
}

TEST_F(HypermarketPlay, TheFittingRoomTakesACharacterAndItsCurtainCloses) {
    Launch("Hypermarket_Floor_02");
    const auto shopper = Summon("fox_kid", {17, -4.2f});
    // Carry brings the middle of a thing to the point, hence the 2.2 above the place itself.
    Carry(shopper, PlaceOf("Fitting/FittingRoom/Inside") + Vec2(0, 2.2f));
    ASSERT_EQ(HolderOf(shopper)->GetObject()->Path(), "Fitting/FittingRoom/Inside");

    Tap("Fitting/FittingRoom/Curtain/Open");
    EXPECT_TRUE(Shows("Fitting/FittingRoom/Curtain/Shut"));
    Tap("Fitting/FittingRoom/Curtain/Shut");
    EXPECT_TRUE(GameState::TouchPoint(shopper->GetObject()));
}

TEST_F(HypermarketPlay, AFlickOfTheDialOffersTheNextPrizeEvenAfterARestart) {
    Launch("Hypermarket_Floor_03");
    const Vec2 wheel = Reach(SceneObject::Find("Fair/PrizeDial/Wheel"));
    game->Down(wheel);
    game->Slide(wheel - Vec2(150, 0), 0.15);
    game->Up();
    game->Wait(2);

    const std::size_t ducks = ItemsNamed("rubber_duck").size();
    Pull("Fair/PrizeDial/Prizes/RubberDuck/Dispenser", {0, -4});
    EXPECT_EQ(ItemsNamed("rubber_duck").size(), ducks + 1);

    // Launch closes the game and starts it on the same folder, so the prize and the 60 degrees
    // must have been read back.
    Launch("Hypermarket_Floor_03");
    EXPECT_TRUE(Shows("Fair/PrizeDial/Prizes/RubberDuck"));
    EXPECT_NEAR(SceneObject::Find("Fair/PrizeDial/Wheel")->GetTransform()->Rotation(), 60, 0.1);
}

TEST_F(HypermarketPlay, TheBinSwallowsIceCreamAndNothingElse) {
    Launch("Hypermarket_Floor_05");
    const Vec2 mouth = PlaceOf("IceCream/Bin") + Vec2(0, 1.7f);
    Pull("IceCream/Van/VanillaIceCream/Dispenser", {-17, -4});
    ASSERT_EQ(ItemsNamed("vanilla_ice_cream").size(), 1u);
    Carry(ItemsNamed("vanilla_ice_cream").front(), mouth);
    game->Wait(1);
    EXPECT_TRUE(ItemsNamed("vanilla_ice_cream").empty());

    const auto apple = Spawn("fruit/apple", {-17, -4});
    Carry(apple, mouth);
    EXPECT_EQ(HolderOf(apple)->Name(), "Ground");
}

}  // namespace
}  // namespace dollhouse
