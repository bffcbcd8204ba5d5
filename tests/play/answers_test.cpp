/*
 * Plays the real scenes through taps and drags, and checks that things which look like machines
 * respond: car, traffic light, garage door, bath, toilet, toy train, van and photo booth. Each
 * test launches a scene, finds where an object can be touched, acts through the game driver,
 * waits, and then reads sounds, sprite opacity or positions. Where a character and a machine
 * compete for a tap, the character has to win.
 */
#include <set>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/rooms/doors.h"
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

/// What looks like a machine in a room answers a tap.
class Answers : public PlayTest {
protected:
    static float Alpha(std::string_view path) { return Named<SpriteRenderer>(path)->GetColor().a; }
};

TEST_F(Answers, TheCarHonksAndBlinksEvenWithADriverAtTheWheel) {
    Launch("Basement");
    const auto seat = SceneObject::Find("Garage/Car/FrontSeat")->GetTransform();
    // Placed half a unit above the seat, the fox is taken up by it. The assertion matters, because
    // without a driver in place the rest would prove nothing.
    const auto driver = Summon("fox_adult", Vec2(seat->Position()) + Vec2(0, 0.5f));
    ASSERT_EQ(HolderOf(driver)->Name(), "FrontSeat");

    const Vec2 car(SceneObject::Find("Garage/Car")->GetTransform()->Position());
    // Offsets from the car's origin to three separate spots, since the whole body has to answer
    // and not just one point on it.
    for (const Vec2& part : {Vec2(0.1f, 0.8f), Vec2(-1.9f, 0.5f), Vec2(2.9f, 1.1f)}) {
        // Gives the previous blink time to die away. Otherwise the check for a dark beam would
        // fail and the next honk could not be told from the last.
        game->Wait(1);
        EXPECT_EQ(Alpha("Car/Horn/Beam"), 0);
        game->Tap(Driver::WorldToScreen(car + part));
        game->Wait(0.2);
        EXPECT_TRUE(Named<AudioSource>("Car/Horn")->IsPlaying()) << part.x;
        EXPECT_GT(Alpha("Car/Horn/Beam"), 0.9f) << part.x;
        EXPECT_GT(Alpha("Car/Horn/TailLight"), 0.9f) << part.x;
    }
    EXPECT_EQ(HolderOf(driver)->Name(), "FrontSeat");
    // Lets the last honk finish, so a horn heard after the next tap could only come from that tap.
    game->Wait(1);
    game->Tap(Reach(driver->GetObject()));
    game->Wait(0.2);
    EXPECT_FALSE(Named<AudioSource>("Car/Horn")->IsPlaying()) << "the driver still answers for herself";
}

TEST_F(Answers, TheTrafficLightGoesGreenAndBackToRed) {
    Launch("Basement");
    // Gives red, yellow and green in that order, counting a lamp as lit above 0.9 opacity so that
    // a faint glow is not mistaken for it.
    const auto lit = [] {
        return std::vector{Alpha("TrafficLight/Picture/Red") > 0.9f, Alpha("TrafficLight/Picture/Yellow") > 0.9f,
                           Alpha("TrafficLight/Picture/Green") > 0.9f};
    };
    EXPECT_THAT(lit(), testing::ElementsAre(true, false, false));
    game->Tap(Reach(SceneObject::Find("Garage/TrafficLight")));
    // The cycle is sampled at about 0.4, 1.4 and 5.4 seconds after the tap: red with yellow, green
    // alone, then red again.
    game->Wait(0.4);
    EXPECT_THAT(lit(), testing::ElementsAre(true, true, false));
    game->Wait(1);
    EXPECT_THAT(lit(), testing::ElementsAre(false, false, true));
    game->Wait(4);
    EXPECT_THAT(lit(), testing::ElementsAre(true, false, false));
}

// The door keeps the place a finger gives it: a tap only sounds.
TEST_F(Answers, ATapLeavesTheGarageDoorWhereItStandsAndADragMovesIt) {
    Launch("Basement");
    const auto door = Named<PropsRollerDoorController>("Garage/RollerDoor/Door");
    const float shut = door->Position().y;
    std::multiset<std::string> heard;
    AudioListener::OnClipStarted().Add([&](std::shared_ptr<AudioClip> clip) { heard.insert(clip->Name()); });
    game->Tap(Reach(door->GetObject()));
    game->Wait(0.1);
    EXPECT_TRUE(Named<AudioSource>("Garage/RollerDoor/Door")->IsPlaying());
    EXPECT_EQ(heard.count("metal_put"), 1) << "a knock on metal";
    EXPECT_EQ(heard.count("roller_door"), 0) << "the door rolled";
    // Long enough for a roll to show, had the tap started one.
    game->Wait(1.5);
    EXPECT_EQ(door->Position().y, shut);
    const Vec2 grip = Reach(door->GetObject());
    // Forgets the knock, so the count below belongs to the drag alone.
    heard.clear();
    // Screen y grows downwards, so -60 pulls the door up.
    game->Drag(grip, grip + Vec2(0, -60));
    // The handler refers to a local set, so it must be removed before the test ends.
    AudioListener::OnClipStarted().Clear();
    EXPECT_EQ(heard.count("roller_door"), 1) << "it rolls as it is dragged";
    const float raised = door->Position().y;
    EXPECT_GT(raised, shut + 0.5f);
    // The same tap on a raised door: it must neither drop shut nor go on opening.
    game->Tap(Reach(door->GetObject()));
    game->Wait(1.5);
    EXPECT_EQ(door->Position().y, raised);
}

TEST_F(Answers, TheBathRunsFromItsTapAndTheToiletFlushesUnlessSomeoneSitsOnIt) {
    Launch("SecondFloor");
    const auto water = [] { return static_cast<bool>(SceneObject::Find("Bathroom/Bath/Tap/Water")); };
    EXPECT_FALSE(water());
    game->Tap(Reach(SceneObject::Find("Bathroom/Bath/Tap")));
    game->Wait(0.3);
    EXPECT_TRUE(water());

    const auto flush = Named<AudioSource>("Bathroom/Toilet/Flush");
    const Vec2 button = Reach(flush->GetObject());
    game->Tap(button);
    game->Wait(0.2);
    EXPECT_TRUE(flush->IsPlaying());
    // Lets the first flush run out. The later check for silence would otherwise hear its remains.
    game->Wait(3);
    const auto seat = SceneObject::Find("Bathroom/Toilet/Seat")->GetTransform();
    const auto sitter = Summon("mouse_kid", Vec2(seat->Position()) + Vec2(0, 0.5f));
    ASSERT_EQ(HolderOf(sitter)->Name(), "Seat");
    // The same screen point as before, now with someone on the seat, so only the sitter can
    // account for the different result.
    game->Tap(button);
    game->Wait(0.2);
    EXPECT_FALSE(flush->IsPlaying()) << "the one sitting there is taken first";
    // A second launch of the same scene shows that the running tap was saved and restored.
    Launch("SecondFloor");
    EXPECT_TRUE(water()) << "the tap stays as it was left";
}

TEST_F(Answers, TheToyTrainWhistlesTheVanHonksAndTheBoothsCameraFlashes) {
    const struct {
        // The sign is the path of a sprite that has to light up as well, or null for a thing that
        // answers by sound alone.
        const char *scene, *tapped, *heard, *sign;
    } cases[] = {
        {"Hypermarket_Floor_03", "Train/Engine", "Train/Engine", nullptr},
        {"Hypermarket_Floor_05", "Van/Body", "Van/Horn", nullptr},
        {"Hypermarket_Floor_05", "PhotoBooth/Lens", "PhotoBooth/Lens", "PhotoBooth/Lens/Flash"},
    };
    for (const auto& thing : cases) {
        // Neighbouring rows for the same scene share one launch, so the order of the table saves a
        // reload.
        if (GameState::Read().scene != thing.scene) Launch(thing.scene);
        game->Tap(Reach(SceneObject::Find(thing.tapped)));
        game->Wait(0.1);
        EXPECT_TRUE(Named<AudioSource>(thing.heard)->IsPlaying()) << thing.tapped;
        if (thing.sign) {
            EXPECT_GT(Alpha(thing.sign), 0.5f) << thing.sign;
        }
    }
}

}  // namespace
}  // namespace dollhouse
