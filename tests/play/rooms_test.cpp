/*
 * Plays whole scenes the way a finger would, by taps, drags and carries, then reads scene objects,
 * depths, lights and saved state to see what changed. The tests begin by launching a scene and act
 * through the fixture's game driver, with a wait wherever an effect needs time to settle.
 * Launching again within a test stands for a restart: what was done before must still hold, while
 * objects are looked up afresh. Going to another scene, by contrast, stays within the same run,
 * which is how state shared between floors is checked.
 */
#include "engine/device/date_time.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/rooms/doors.h"
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"
#include "world/containers/container.h"
#include "world/fixtures/world_switches.h"

namespace dollhouse {

namespace {

class RoomsPlay : public PlayTest {
protected:
    // The pause lets the object's reaction play before the caller looks at the result. The object
    // has to be findable at this moment, so a scene must be launched first.
    void Tap(std::string_view path) {
        game->Tap(Reach(SceneObject::Find(path)));
        game->Wait(0.6);
    }

    // A path that finds nothing counts as not shown, so the tests can use it for parts that come
    // and go.
    static bool Shows(std::string_view path) { return static_cast<bool>(SceneObject::Find(path)); }
    // Takes the path of the lamp itself and reads the alpha of its Light child, where 0 means
    // dark.
    static float Brightness(const std::string& lamp) { return Named<Light2D>(lamp + "/Light")->Alpha(); }
};

TEST_F(RoomsPlay, ATapSwitchesEachObjectAndItLooksTheSameAfterARestart) {
    // Each sign is an object whose presence flips with the tap. Signs serve as map keys below, so
    // they must differ within a scene. The tapped object may vanish along with its sign, as the
    // balloon does, being a child of its own string.
    const struct {
        const char *scene, *tapped, *sign;
    } cases[] = {
        {"FirstFloor", "Kitchen/SinkCounter/Tap", "Kitchen/SinkCounter/Tap/Water"},
        {"FirstFloor", "Kitchen/Hob/LeftKnob", "Kitchen/Hob/LeftKnob/On/Flames"},
        {"FirstFloor", "Kitchen/Fridge/Shut", "Kitchen/Fridge/Open"},
        {"FirstFloor", "Kitchen/Lamp", "Kitchen/Lamp/Lit"},
        {"FirstFloor", "LivingRoom/Shelf/Radio", "LivingRoom/Shelf/Radio/Light1"},
        {"FirstFloor", "LivingRoom/Cabinet/Television", "LivingRoom/Cabinet/Television/Glow"},
        {"FirstFloor", "LivingRoom/Fireplace", "LivingRoom/Fireplace/Fire"},
        {"Showroom", "shower", "shower/Hum"},
        {"Showroom", "fan", "fan/Hum"},
        {"Showroom", "valve", "valve/Hum"},
        {"Showroom", "washing_machine", "washing_machine/Hum"},
        {"Showroom", "poster", "poster/Second"},
        {"Showroom", "photo_booth/Right", "photo_booth/Space"},
        {"Showroom", "balloon/String/Balloon", "balloon/String"},
        {"Showroom", "fuse_box", "fuse_box/Off"},
    };
    // Scene names are held as std::string so that the comparison with the table's const char
    // pointers is by text and not by address.
    for (const std::string scene : {"FirstFloor", "Showroom"}) {
        Launch(scene);
        std::map<std::string, bool> shown;
        for (const auto& object : cases) {
            if (object.scene != scene) continue;
            // The expectation is the opposite of what is there before the tap, so an object may
            // start on or off. If the water is not running, the tap must make it run, and true is
            // what the restart must show as well.
            shown[object.sign] = !Shows(object.sign);
            Tap(object.tapped);
            EXPECT_EQ(Shows(object.sign), shown[object.sign]) << object.tapped;
        }
        // All the scene's objects are tapped before this one restart, so a tap that disturbed
        // another object's sign would show up here too.
        Launch(scene);
        for (const auto& [sign, expected] : shown) EXPECT_EQ(Shows(sign), expected) << sign << " after the restart";
    }
}

TEST_F(RoomsPlay, TheClockDecidesWhetherARunStartsByDay) {
    // Day includes 8:00 and excludes 19:00, and each edge is tried from both sides, a minute
    // apart. The first tuple sets the element type for the bare braces that follow.
    for (const auto& [hour, minute, day] : {std::tuple{7, 59, false}, {8, 0, true}, {18, 59, true}, {19, 0, false}}) {
        // The previous run must end before the clock is changed, so that the next launch starts
        // under the new time.
        Quit();
        options.clock = DateTime{2026, 6, 1, hour, minute}.Moment();
        Launch("FirstFloor");
        EXPECT_EQ(GameState::Read().day, day) << hour << ":" << minute;
        EXPECT_EQ(AmbientLight::Total() == Color::White(), day);
    }
}

TEST_F(RoomsPlay, TheButtonTurnsTheSkyInThreeSecondsAndTheChoiceHoldsOnTheNextFloor) {
    Launch("FirstFloor");
    const auto sunAndMoon = Named<Transform>("LivingRoom/Window/View/Shine");
    TapControl("day-night");
    game->Wait(1.5);
    // Halfway through the three seconds the turn is near -90 degrees, with a loose margin because
    // it is still moving. DeltaAngle compares around the circle, so the final 180 is the same as
    // -180.
    EXPECT_NEAR(DeltaAngle(sunAndMoon->LocalRotation(), -90), 0, 10);
    // This press falls in mid-turn. The waits add up to 3.1 seconds, just past the full turn, so
    // had it restarted or reversed the turn, the angle would not be at 180 by then.
    TapControl("day-night");
    game->Wait(1.6);
    EXPECT_NEAR(DeltaAngle(sunAndMoon->LocalRotation(), 180), 0, 0.01) << "a press during the turn is ignored";
    const Color night = AmbientLight::Total();
    EXPECT_NE(night, Color::White());

    game->Go("Showroom");
    EXPECT_FALSE(GameState::Read().day);
    EXPECT_EQ(AmbientLight::Total(), night);
}

TEST_F(RoomsPlay, TheFuseBoxDarkensLampsOnOtherFloorsAndTheyRememberTheirOwnSwitches) {
    Launch("Showroom");
    Tap("fuse_box");
    game->Go("FirstFloor");
    game->Wait(1);
    EXPECT_EQ(Brightness("Kitchen/Lamp"), 0);
    // Tapped while the power is off: nothing can be seen yet, but the lamp's own switch changes.
    // Once power returns, the untouched kitchen lamp lights and this one stays dark.
    Tap("Hall/Lamp");

    // Restores the power directly in the shared switch storage, without a trip back to the fuse
    // box.
    QvWorldSwitchersStorage::Instance()->SetSwitcherState("HousePower", 1);
    game->Wait(1);
    EXPECT_GT(Brightness("Kitchen/Lamp"), 0);
    EXPECT_EQ(Brightness("Hall/Lamp"), 0);
}

TEST_F(RoomsPlay, TheShutFridgeKeepsItsFoodToItself) {
    Launch("FirstFloor");
    game->Look(17);
    const auto milk = ItemsNamed("milk").at(0);
    EXPECT_EQ(HolderOf(milk)->Name(), "Top");
    EXPECT_FALSE(GameState::TouchPoint(milk->GetObject()));
    const auto pear = Spawn("fruit/pear", {14, -4});
    // The same drop point is used again after the door opens, so only the door can account for the
    // different outcome.
    Carry(pear, {16.5f, -0.4f});
    EXPECT_EQ(HolderOf(pear)->Name(), "Ground");

    Tap("Kitchen/Fridge/Shut");
    EXPECT_TRUE(GameState::TouchPoint(milk->GetObject()));
    Carry(pear, {16.5f, -0.4f});
    // Any holder within the fridge will do, so the test checks the parent and not a shelf's name.
    EXPECT_TRUE(pear->GetTransform()->IsChildOf(Named<Transform>("Kitchen/Fridge")));
}

TEST_F(RoomsPlay, TheGiftBoxTakesThingsOnlyWithItsOwnLidOff) {
    Launch("FirstFloor");
    const auto lid = ItemsNamed("gift_box_lid").at(0);
    EXPECT_EQ(HolderOf(lid)->Name(), "Inside");
    const auto pear = Spawn("fruit/pear", {-19.6f, -4.7f});
    Carry(pear, {-18, -3.6f});
    EXPECT_EQ(HolderOf(pear)->Name(), "Ground") << "the box is shut";

    // The lid itself occupies the holder called Inside, and taking it out is what opens the box.
    Carry(lid, {-21.2f, -4.4f});
    EXPECT_EQ(HolderOf(lid)->Name(), "Ground");
    const auto potLid = Spawn("cookware/cooking_pot_lid", {-19.6f, -4.7f});
    Carry(potLid, {-18, -3.5f});
    Carry(pear, {-18, -3.6f});
    EXPECT_EQ(HolderOf(pear)->Name(), "Inside") << "another lid does not shut it";
    EXPECT_FALSE(GameState::TouchPoint(pear->GetObject())) << "what is inside stays out of sight";

    // The foreign lid is moved away before the box's own lid goes back, and the restart then shows
    // that the box is still shut.
    Carry(potLid, {-19.6f, -4.7f});
    Carry(lid, {-18, -3.5f});
    Launch("FirstFloor");
    EXPECT_EQ(HolderOf(ItemsNamed("gift_box_lid").at(0))->Name(), "Inside");
    const auto apple = Spawn("fruit/apple", {-19.6f, -4.7f});
    Carry(apple, {-18, -3.6f});
    EXPECT_NE(HolderOf(apple)->Name(), "Inside");
}

TEST_F(RoomsPlay, TheHobBoilsTheKettle) {
    Launch("FirstFloor");
    const auto kettle = ItemsNamed("red_kettle").at(0);
    // Inactive children are searched as well, so the steam is found even if it is switched off
    // before the kettle boils.
    const auto steams = [&] {
        return kettle->GetComponentInChildren<ParticleSystem>(Search::IncludeInactive)->IsPlaying();
    };
    EXPECT_FALSE(steams());
    Tap("Kitchen/Hob/LeftKnob");
    // Waiting ends as soon as steam plays, and 15 is the limit for a kettle that never boils.
    EXPECT_TRUE(game->WaitUntil(steams, 15));
}

// Nearer is drawn later: a sleeper's face is not hidden by a toy left on the bed, the blanket is drawn over the body,
// and what is left on an empty bed shows over the folded blanket.
TEST_F(RoomsPlay, ASleeperIsDrawnOverToysOnTheBedAndUnderTheBlanket) {
    Launch("SecondFloor");
    const struct {
        const char *bed, *cover, *sleeper;
    } cases[] = {
        {"Bedroom/Bed/Left", "Bedroom/Bed/Quilt", "fox_adult"},
        {"Bedroom/Bed/Right", "Bedroom/Bed/Quilt", "cat_kid"},
        {"ChildrensRoom/Bunks/Lower", "ChildrensRoom/Bunks/LowerCover", "mouse_kid"},
        {"ChildrensRoom/Bunks/Upper", "ChildrensRoom/Bunks/UpperCover", "bear_adult"},
        {"ChildrensRoom/LittleBed/Mattress", "ChildrensRoom/LittleBed/Quilt", "dog_kid"},
    };
    // The beds share one launch and nothing is cleared away, so the right half of the double bed
    // is tried with the left half's toy and sleeper still there.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.bed);
        const auto bed = Named<QvPropsContainer>(each.bed);
        const auto teddy = Spawn("toys/teddy_bear", {-2, -4.5f});
        // The toy goes to the cover's container and the sleeper to the bed's. A refusal ends the
        // test, as the depths would then mean nothing.
        ASSERT_TRUE(Named<QvPropsContainer>(each.cover)->ContainObject(teddy));
        game->Wait(1);
        const float down = Named<Transform>(std::string(each.bed) + "/Down")->Depth();
        EXPECT_GT(down, teddy->GetTransform()->Depth());

        const auto sleeper = Summon(each.sleeper, {-2, -4.5f});
        ASSERT_TRUE(bed->ContainObject(sleeper));
        game->Wait(1.5);
        const float up = Named<Transform>(std::string(each.bed) + "/Up")->Depth();
        EXPECT_LT(sleeper->GetTransform()->Depth(), teddy->GetTransform()->Depth());
        // Together the checks give the order from front to back: raised blanket, sleeper, toy.
        EXPECT_LT(up, sleeper->GetTransform()->Depth());
    }
}

TEST_F(RoomsPlay, APanOnTheHobIsDrawnOverItsFlamesAndTheShutWardrobeHidesItsHats) {
    Launch("FirstFloor");
    const auto kettle = ItemsNamed("red_kettle").at(0);
    // The kettle must stand on the ring that this knob lights, or the comparison with its flames
    // would prove nothing.
    ASSERT_EQ(HolderOf(kettle)->Name(), "LeftRing");
    Tap("Kitchen/Hob/LeftKnob");
    EXPECT_LT(kettle->GetTransform()->Depth(), Named<Transform>("Kitchen/Hob/LeftKnob/On/Flames")->Depth());

    Launch("SecondFloor");
    // The doors stop short of the cornice, which is drawn over whatever stands taller than the hat shelf's room, and
    // the tallest hat stays below the wardrobe's top.
    const float top = Named<Transform>("Bedroom/Wardrobe/Top")->Position().y;
    for (const char* cap : {"caps/cap_beanie", "caps/cap_wizard"}) {
        SCOPED_TRACE(cap);
        const auto hat = Spawn(cap, {-9, -4.5f});
        ASSERT_TRUE(Named<QvPropsContainer>("Bedroom/Wardrobe/Hats")->ContainObject(hat));
        game->Wait(1.5);
        EXPECT_LT(Named<Transform>("Bedroom/Wardrobe/Cornice")->Depth(), hat->GetTransform()->Depth());
        // The hat must reach higher than this mark, so that the cornice really has something to
        // cover, yet stay under the top.
        EXPECT_GT(hat->GetWorldBoundPoints()[2].y, Named<Transform>("Bedroom/Wardrobe")->Position().y + 5.26f);
        EXPECT_LT(hat->GetWorldBoundPoints()[2].y, top);
    }
}

TEST_F(RoomsPlay, TheRollerDoorStopsAtTheTopAndStaysThere) {
    Launch("Showroom");
    const Vec2 grip = Reach(SceneObject::Find("roller_door/Door"));
    // The pull also goes 40 sideways, yet x must stay 0. Reading the exact position after a
    // restart checks both the stop and its saving.
    game->Drag(grip, grip + Vec2(40, -340));
    Launch("Showroom");
    EXPECT_EQ(Vec2(Named<PropsRollerDoorController>("roller_door/Door")->Position()), Vec2(0, 3.8f));
}

TEST_F(RoomsPlay, ASprayPaintsTheSurfboardAndAScootersWheelsRoll) {
    Launch("Showroom");
    const auto board = Spawn("sport/surfboard", {0, -4});
    const auto piece = board->GetTransform()->Find("Picture/Piece2")->GetComponent<SpriteRenderer>();
    const Vec2 grip = Reach(Spawn("tools/spray_can_green", {3, -4})->GetObject());
    game->Down(grip);
    // The held can first moves straight up or down to the height of the piece, then sideways onto
    // it, and stays pressed for a second there.
    game->Slide(Vec2(grip.x, Driver::WorldToScreen(piece->WorldBounds().Center()).y), 0.3);
    game->Slide(Driver::WorldToScreen(piece->WorldBounds().Center()), 0.3);
    game->Wait(1);
    game->Up();
    // One part in the spray's colour is enough, whichever part the paint reached.
    EXPECT_TRUE(std::ranges::any_of(board->GetComponentsInChildren<SpriteRenderer>(), [](Ref<SpriteRenderer> part) {
        return part->GetColor() == Color::Parse("#86cc74");
    }));

    const auto scooter = Spawn("sport/scooter", {-4, -4});
    const Vec2 handle = Reach(scooter->GetObject());
    game->Drag(handle, handle - Vec2(60, 0));
    // Only the fact of turning is checked, not its direction or amount.
    EXPECT_NE(scooter->GetTransform()->Find("Picture/Front")->LocalRotation(), 0);
}

}  // namespace

}  // namespace dollhouse
