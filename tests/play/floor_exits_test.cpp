/*
 * Travels between floors by arrow, lift and trolley, and checks that riders and shopping go along
 * when they should and stay behind when they should not. TakeArrow and TakeLift tap the way out
 * and leave the waiting to Arrive. What has to be followed across a trip is looked up afresh
 * afterwards by id, name or path, which is why several tests keep a small lambda for it. The later
 * tests cover where a character ends up when let go around the trolley, which save file decides
 * its place, and how a pause ends.
 */
#include "engine/core/time.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "tests/play/play_test.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/saves/records.h"

namespace dollhouse {
namespace {

class FloorExits : public PlayTest {
protected:
    // Waits until the scene is active and no level is loading, since either can hold without the
    // other. It throws on a timeout because an ASSERT in a helper would only leave the helper, and
    // the test would go on tapping on the wrong floor.
    void Arrive(const std::string& scene) {
        const auto ready = [&] { return SceneLoaderBase::IsSceneActive(scene) && !SceneLoaderBase::IsLoadingLevel(); };
        if (!game->WaitUntil(ready)) throw std::runtime_error("never came to " + scene);
        game->Wait(1.5);
    }

    // The control is named after its destination, so going to the Basement taps "to-Basement". The
    // current floor must have that arrow, so a route has to name each floor on the way.
    void TakeArrow(const std::string& scene) {
        TapControl("to-" + scene);
        Arrive(scene);
    }

    // The way is "up" or "down", the name of a button that sits beside the cabin under the same
    // parent. The lift is picked by its container id from the destination: 2 for the Hypermarket
    // floors, 1 for the house. The scene must be where that button leads, or Arrive throws.
    void TakeLift(const std::string& way, const std::string& scene) {
        const auto lift = QvScenePropsController::Instance()->GetContainer(scene.starts_with("Hypermarket") ? 2 : 1);
        game->Tap(Reach(lift->GetTransform()->Parent()->Find(way)->GetObject()));
        Arrive(scene);
    }

    // A point to let something go over the named object, which must exist on the current floor.
    static Vec2 Above(std::string_view path, float height) {
        return Vec2(SceneObject::Find(path)->GetTransform()->Position()) + Vec2(0, height);
    }
};

TEST_F(FloorExits, ArrowsLeadFromTheMenuThroughEveryFloorAndBack) {
    Launch();
    Arrive("MainMenu");
    TapControl("play");
    Arrive("FirstFloor");
    // Each arrow is taken from the floor named just before it, starting at FirstFloor. The order
    // therefore uses every passage in both directions, which is why most floors appear more than
    // once.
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
    // The id is what lasts over the trips; rider() finds the character again from it on each
    // floor.
    const std::int64_t id = dog->PropsID();
    Carry(dog, Above("Garage/Lift/Cabin", 2.5f));
    const auto rider = [&] { return QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(id); };
    for (const char* scene : {"FirstFloor", "SecondFloor", "ThirdFloor"}) {
        TakeLift("up", scene);
        ASSERT_EQ(HolderOf(rider())->Name(), "Cabin") << scene;
    }
    // Gets the dog out on the third floor, so the lift goes down without it.
    Carry(rider(), {-19, -2.5f});
    for (const char* scene : {"SecondFloor", "FirstFloor", "Basement"}) TakeLift("down", scene);
    // The game is in the Basement by now, yet the dog must still be recorded on the floor where it
    // got out.
    EXPECT_EQ(rider()->StandOnSceneName(), "ThirdFloor");
}

TEST_F(FloorExits, ShoppingComesDownInTheLiftAndHomeInTheTrolley) {
    Launch("Hypermarket_Floor_01");
    // Each digit completes a scene name, so the rides go to Hypermarket_Floor_02 first and end at
    // Hypermarket_Floor_05.
    for (const char floor : std::string_view("2345")) TakeLift("up", std::string("Hypermarket_Floor_0") + floor);
    // Looks the lamp up on the current floor at each call. If it was lost on the way, at(0) throws
    // and ends the test.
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
    // Goes back to the shop with the lamp left at home. It must not turn up in the shop again, and
    // on the return there must be exactly one at home, neither lost nor doubled.
    TakeArrow("Hypermarket_Floor_01");
    EXPECT_TRUE(ItemsNamed("lava_lamp").empty());
    TakeArrow("FirstFloor");
    EXPECT_EQ(ItemsNamed("lava_lamp").size(), 1u);
}

// Wherever a rider is let go over what shows of the inside (the ground before the open lift's door, behind the
// trolley's basket, the mat, the doorway or the basket itself), it gets in and travels.
TEST_F(FloorExits, ACharacterLetGoWhereverTheInsideShowsTravelsWithTheLiftOrTheTrolley) {
    struct Ride {
        std::string from, container, rider;
        std::vector<Vec2> feet;  // where the rider's feet are let go, from the foot of the lift or the trolley
        std::function<void()> travel;
        std::string to;  // the floor it travels to
    };
    const std::vector<Vec2> doorway = {{-1.3f, -1.2f}, {0, -1.2f},    {1.3f, -1.2f}, {-1.3f, -0.7f}, {1.3f, -0.2f},
                                       {0, 0.2f},      {-1.3f, 1.5f}, {0, 2.5f},     {1.3f, 1.5f}};
    const std::vector<Ride> rides = {
        {"FirstFloor", "Hall/Lift/Cabin", "fox_adult", doorway, [&] { TakeLift("up", "SecondFloor"); }, "SecondFloor"},
        {"Hypermarket_Floor_01", "Greengrocer/Lift/Cabin", "dog_adult", doorway,
         [&] { TakeLift("up", "Hypermarket_Floor_02"); }, "Hypermarket_Floor_02"},
        {"Hypermarket_Floor_01",
         "Checkout/Trolley/Basket",
         "fox_kid",
         {{-0.7f, 0.1f}, {0, 0.1f}, {0.7f, 0.1f}, {-0.7f, 0.6f}, {0.7f, 1}, {0, 2}},
         [&] { TakeArrow("FirstFloor"); },
         "FirstFloor"}};
    for (const Ride& ride : rides) {
        SCOPED_TRACE(ride.container);
        Launch(ride.from);
        const auto foot = [&] { return Vec2(SceneObject::Find(ride.container)->GetTransform()->Parent()->Position()); };
        // Starts 6 units to the side, so the rider is outside the container before the first drop.
        const auto rider = Summon(ride.rider, foot() + Vec2(6, -1.2f));
        // Carry is given the point for the rider's middle, while the table lists its feet. If the
        // middle were 1.5 above the feet, feet at -1.2 would mean letting go at 0.3 above the foot
        // of the lift.
        const Vec2 feetToMiddle = Vec2(rider->GetWorldBoundCenter()) - Vec2(rider->GetTransform()->Position());
        const auto container = SceneObject::Find(ride.container)->GetComponent<QvPropsContainer>();
        // The rider is not taken out between drops, so from the second point on it is lifted from
        // inside and must end up inside again. The last drop leaves it in place for the journey.
        for (const Vec2& feet : ride.feet) {
            Carry(rider, foot() + feet + feetToMiddle);
            const auto holder = HolderOf(rider);
            ASSERT_TRUE(holder == container) << "let go with its feet at " << feet.x << ", " << feet.y
                                             << ", it went to " << (holder ? holder->GetObject()->Path() : "nothing");
        }
        const std::int64_t id = rider->PropsID();
        // Both ids are read before leaving. The holder found on the new floor is compared by
        // container id, not with the object from the old floor.
        const std::int64_t travelling = container->ContainerID();
        ride.travel();
        const auto holder = HolderOf(QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(id));
        ASSERT_TRUE(holder) << ride.to;
        EXPECT_EQ(holder->ContainerID(), travelling) << ride.to;
    }
}

// Before the trolley, a child stands in front of it and stays on the ground, drawn over the whole trolley.
TEST_F(FloorExits, ACharacterLetGoBeforeTheTrolleyStandsInFrontOfIt) {
    Launch("Hypermarket_Floor_01");
    const auto trolley = SceneObject::Find("Checkout/Trolley");
    const auto kid = Summon("fox_kid", {15, -4.5f});
    const Vec2 feetToMiddle = Vec2(kid->GetWorldBoundCenter()) - Vec2(kid->GetTransform()->Position());
    Carry(kid, Vec2(trolley->GetTransform()->Position()) + Vec2(0, -0.6f) + feetToMiddle);
    ASSERT_EQ(HolderOf(kid)->Name(), "Ground");
    // A smaller depth is drawn in front, so being below that of the trolley's front part puts the
    // child over all of it.
    EXPECT_LT(kid->GetTransform()->Depth(), trolley->GetTransform()->Find("Front")->Depth());
}

// Let go on the ground just behind the basket, where the basket's front would hide its feet, a child gets in, and
// rides drawn between the trolley's back and its front.
TEST_F(FloorExits, AChildLetGoBehindTheTrolleysBasketRidesBetweenItsBackAndFront) {
    Launch("Hypermarket_Floor_01");
    const auto trolley = SceneObject::Find("Checkout/Trolley")->GetTransform();
    const auto basket = trolley->Find("Basket")->GetComponent<QvPropsContainer>();
    const auto kid = Summon("fox_kid", {15, -4.5f});
    const Vec2 feetToMiddle = Vec2(kid->GetWorldBoundCenter()) - Vec2(kid->GetTransform()->Position());
    // These points lie 0 to 0.4 above the trolley's foot, whereas 0.6 below it counts as standing
    // in front.
    for (const Vec2& feet : {Vec2(-0.8f, 0), Vec2(0, 0.2f), Vec2(0.8f, 0.4f)}) {
        SCOPED_TRACE(feet.y);
        Carry(kid, Vec2(trolley->Position()) + feet + feetToMiddle);
        ASSERT_EQ(HolderOf(kid), basket);
        // Together the two checks require the order front, child, trolley, from the smallest depth
        // to the largest.
        EXPECT_LT(kid->GetTransform()->Depth(), trolley->Depth());
        EXPECT_GT(kid->GetTransform()->Depth(), trolley->Find("Front")->Depth());
    }
}

// The trolley's file can be older than the characters' own: written when a character sat in it, and not since. The
// one who has climbed into the lift of the same floor comes back in the lift.
TEST_F(FloorExits, ACharacterWhoLeftTheTrolleyForTheLiftComesBackInTheLift) {
    Launch("Hypermarket_Floor_01");
    const auto cabin = SceneObject::Find("Greengrocer/Lift/Cabin");
    const Vec2 foot(cabin->GetTransform()->Parent()->Position());
    const auto kid = Summon("fox_kid", foot + Vec2(6, -1.2f));
    const Vec2 feetToMiddle = Vec2(kid->GetWorldBoundCenter()) - Vec2(kid->GetTransform()->Position());
    Carry(kid, foot + Vec2(0, 0.2f) + feetToMiddle);
    ASSERT_EQ(HolderOf(kid), cabin->GetComponent<QvPropsContainer>());
    const std::int64_t id = kid->PropsID();
    // The game is stopped before its folder is changed, and the next Launch starts from what the
    // folder then holds.
    Quit();

    ItemsFile trolley;
    // Puts the same character id into container 3, the trolley, so two saved places now claim the
    // child and the load has to settle on the lift.
    trolley.containers.push_back(ContainerRecord{3, {{id, Vec3(0, 0.1f, 0)}}});
    folder.Write("data/files/Trolley.qv0", trolley.Encode());
    Launch("Hypermarket_Floor_01");
    const auto rider = QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(id);
    ASSERT_TRUE(HolderOf(rider));
    EXPECT_EQ(HolderOf(rider)->GetObject()->Path(), "Greengrocer/Lift/Cabin");
}

TEST_F(FloorExits, APauseEndsByItsButtonByAnyTapAndByTheBackKey) {
    Launch("FirstFloor");
    const auto pause = [&] {
        TapControl("pause");
        game->Wait(0.5);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(Control("day-night")) << "the panel covers the floor's other screens";
    };
    // Each way ends a pause of its own, and time must be back at full speed, not merely running.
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

    // Escape during a pause leads out to the main menu, known by its "play" control. The time
    // scale must be restored on this way too, or the menu would open with time still stopped.
    pause();
    game->Press(Key::Escape);
    EXPECT_TRUE(game->WaitUntil([] { return Control("play").has_value(); }));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace dollhouse
