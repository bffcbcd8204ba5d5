/*
 * Loads small scenes of room furniture and drives their controllers directly: switches, radio,
 * photo booth, doors, clock and sound control. Time moves only when a test steps or runs the app,
 * so states in the middle of an animation can be examined. The longest test saves a floor, loads
 * it afresh and listens to what the restoring sets off.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/device/date_time.h"
#include "game/register.h"
#include "game/rooms/animated_switches.h"
#include "game/rooms/appliances.h"
#include "game/rooms/doors.h"
#include "game/rooms/sound_control.h"
#include "game/rooms/state_objects.h"
#include "tests/support/test_app.h"
#include "world/saves/serializers.h"

namespace dollhouse {

namespace {

class Rooms : public testing::Test {
protected:
    // Runs after each test of the fixture, so a test that expects nothing to happen also expects
    // no problem to be reported.
    void TearDown() override { EXPECT_THAT(app.Problems(), testing::IsEmpty()); }

    // The extra step gives the new objects a frame before the test touches them.
    void Load(std::string_view objects) {
        app.LoadScene(objects);
        app.Step();
    }

    static float Peak(const std::vector<float>& samples) {
        return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    }

    TestApp app{RegisterGame};
};

TEST_F(Rooms, ASwitchWaitsForTheEndOfThePassUnlessItIsTakenBack) {
    Load(R"([{"template": "rooms/television", "with": {"id": 1},
              "components": {"OnOffSwitchControllerWithAnimation": {"_completeImmediatly": false}}}])");
    const auto set = Named<OnOffSwitchControllerWithAnimation>("television");
    int offs = 0;
    set->OffEvent.Add([&] { ++offs; });

    // The switch off arrives while switching on is still under way. It is held back, so the set is
    // still on after half a second and off only after the full two.
    set->SetOn();
    set->SetOff();
    app.Run(0.5f);
    EXPECT_TRUE(set->IsOn());
    app.Run(1.5f);
    EXPECT_FALSE(set->IsOn());

    set->SetOn();
    set->SetOff();
    // This takes back the pending switch off, so the set ends up on and the count stays at the one
    // from the first round.
    set->SetOn();
    app.Run(2);
    EXPECT_TRUE(set->IsOn());
    EXPECT_EQ(offs, 1);
}

TEST_F(Rooms, StatesWrapRoundAndEmptyListsDoNothing) {
    Load(R"([{"template": "rooms/radio", "with": {"id": 1}}, {"template": "rooms/photo_booth", "with": {"id": 2}},
             {"name": "Empty", "components": {"RadioStateController": {"_propsID": 3}, "QvPhotoMakerController": {"_propsID": 4}}}])");
    const auto radio = Named<RadioStateController>("radio");
    radio->SetState(3);
    // An index far past the last state neither fails nor stops the sound. The next step still
    // comes round to 0, where the radio is silent.
    radio->SetState(9);
    EXPECT_TRUE(radio->GetComponent<AudioSource>()->IsPlaying());
    radio->NextState();
    EXPECT_EQ(radio->State(), 0);
    EXPECT_FALSE(radio->GetComponent<AudioSource>()->IsPlaying());

    Named<QvPhotoMakerController>("photo_booth")->SwitchLeft();
    EXPECT_TRUE(SceneObject::Find("photo_booth/Rainbow"));
    EXPECT_FALSE(SceneObject::Find("photo_booth/Beach"));

    // With no states to step through, there is nothing to wrap round by, so both controllers must
    // leave their state alone.
    Named<RadioStateController>("Empty")->NextState();
    Named<QvPhotoMakerController>("Empty")->SwitchRight();
    EXPECT_EQ(Named<QvPhotoMakerController>("Empty")->State(), 0);
}

TEST_F(Rooms, ADoorThatReopensOnTheWayNeverReportsShut) {
    Load(R"([{"name": "Time", "components": {"DayNightController": {}}}, {"template": "rooms/sliding_doors"}])");
    const auto door = Named<SlidingDoorsController>("sliding_doors/Left");
    int shut = 0;
    door->CloseEvent.Add([&] { ++shut; });

    // All three orders come before any time passes, so the closing never gets to its end and must
    // not be reported. The later one has a whole second to finish and counts once.
    door->OpenDoor();
    door->CloseDoor();
    door->OpenDoor();
    app.Run(1);
    EXPECT_EQ(shut, 0);
    door->CloseDoor();
    app.Run(1);
    EXPECT_EQ(shut, 1);
}

TEST_F(Rooms, AFloorPutsItsObjectsBackWithoutAClickWhileWhatBurnsOrHumsGoesOn) {
    const struct {
        const char* objects;
        // Clips expected to start while the floor is restored. The same loop may start from two
        // objects, so repeats have to count.
        std::multiset<std::string> heard;
    } rooms[] = {
        {R"({"template": "rooms/fuse_box", "with": {"id": 1}})", {}},
        {R"({"template": "rooms/fuse_box", "with": {"id": 1}}, {"template": "rooms/fireplace", "with": {"id": 2}},
            {"template": "rooms/front_door", "with": {"id": 3}}, {"name": "Time", "components": {"DayNightController": {}}},
            {"template": "rooms/fridge", "with": {"id": 4, "top": 5, "upper": 6, "lower": 7, "bottom": 8}},
            {"template": "rooms/hob", "with": {"left_ring": 9, "left_knob": 10, "right_ring": 11, "right_knob": 12}})",
         {"fire_loop", "fire_loop", "fridge_loop"}},
    };
    for (const auto& room : rooms) {
        const std::string scene = std::string(R"([{"name": "Floor", "components": {"QvScene": {"_sceneName": "Quiet"},
            "QvSceneStaticPropsSerializer": {}}}, )") +
                                  room.objects + "]";
        Load(scene);
        // Moves each switcher away from the state it loads in, so that what is saved differs from
        // a fresh scene and restoring it has work to do.
        for (const auto& each : FindComponents<QvRoomConstructionSwitcher>()) each->Switch();
        app.Run(1);
        Named<QvSceneStaticPropsSerializer>("Floor")->Serialize();

        Load(scene);
        AudioListener::MixInMemory();
        // The result is thrown away on purpose: it empties the buffer, so the samples taken later
        // cover the restoring alone.
        AudioListener::TakeMixed();
        std::multiset<std::string> heard;
        // Has to be in place before Deserialize, as loops may start during that call. The handler
        // refers to a set local to this pass of the loop, which is why it is cleared before the
        // pass ends.
        AudioListener::OnClipStarted().Add([&](std::shared_ptr<AudioClip> clip) { heard.insert(clip->Name()); });
        Named<QvSceneStaticPropsSerializer>("Floor")->Deserialize();
        app.Run(1);
        AudioListener::OnClipStarted().Clear();
        EXPECT_EQ(heard, room.heard) << room.objects;
        EXPECT_FALSE(Named<HobControllerSwitcher>("fuse_box")->IsOn());
        EXPECT_TRUE(SceneObject::Find("fuse_box/Off"));
        const float restored = Peak(AudioListener::TakeMixed());
        // A room where nothing burns or hums must come back in complete silence, so the comparison
        // is with exactly zero. A click from the fuse box would break it.
        EXPECT_EQ(restored == 0, room.heard.empty());

        // The child's own switch is heard again.
        Named<HobControllerSwitcher>("fuse_box")->Switch();
        app.Step(3);
        EXPECT_GT(Peak(AudioListener::TakeMixed()), 0.01f);
    }
}

TEST_F(Rooms, TheWallClockShowsTheDevicesTime) {
    // The time is set before loading, so the clock has it from its first frame.
    Clock::Simulate(DateTime{2026, 6, 1, 15, 30}.Moment());
    Load(R"([{"template": "rooms/wall_clock"}])");
    // Clockwise turns are negative. At half past three the minute hand stands at 30 * 6 = 180
    // degrees and the hour hand at 3.5 * 30 = 105. DeltaAngle makes -180 and 180 count as the same
    // position.
    EXPECT_NEAR(DeltaAngle(Named<Transform>("wall_clock/Minute")->LocalRotation(), -180), 0, 0.01);
    EXPECT_NEAR(DeltaAngle(Named<Transform>("wall_clock/Hour")->LocalRotation(), -105), 0, 0.01);
}

TEST_F(Rooms, SoundControlScalesEachSourceAndRestartsOnlyThosePlaying) {
    Load(R"([{"name": "Birds", "components": {"AudioSource": {"clip": "ambience/day"}}},
             {"name": "Crickets", "components": {"AudioSource": {"clip": "ambience/night"}, "SoundController": {
                 "_audioSources": [{"_source": "Birds", "_maxVolume": 0.5}, {}, {"_source": ".", "_maxVolume": 1}]}}}])");
    const auto birds = Named<AudioSource>("Birds");
    birds->Play();
    // The list includes an entry with no source, which has to be passed over. Scaling by 1.5 would
    // give Birds 0.75, so the result of 0.5 shows the volume is held to 1 first.
    Named<SoundController>("Crickets")->SetVolume(1.5f);
    Named<SoundController>("Crickets")->ReEnable();
    EXPECT_EQ(birds->Volume(), 0.5f);
    EXPECT_TRUE(birds->IsPlaying());
    EXPECT_FALSE(Named<AudioSource>("Crickets")->IsPlaying());
}

}  // namespace

}  // namespace dollhouse
