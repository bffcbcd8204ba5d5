#include "engine/input/gesture_router.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"
#include "world/characters/dress_slot.h"
#include "world/containers/beds.h"
#include "world/touch/props_adaptor.h"

namespace dollhouse {
namespace {

class CharactersTest : public PlayTest {
protected:
    void SetUp() override { Launch("TestFloor"); }

    static float NearestPicture(Ref<Component> thing) {
        float nearest = thing->GetTransform()->Depth();
        for (const Ref<Renderer>& picture : thing->GetComponentsInChildren<Renderer>())
            nearest = std::min(nearest, picture->GetTransform()->Depth());
        return nearest;
    }
    static float FarthestPicture(Ref<Component> thing) {
        float farthest = thing->GetTransform()->Depth();
        for (const Ref<Renderer>& picture : thing->GetComponentsInChildren<Renderer>())
            farthest = std::max(farthest, picture->GetTransform()->Depth());
        return farthest;
    }

    /// In reach of a finger, and, when it lies on the floor where their shapes meet, drawn in front of the character.
    void ExpectInSight(Ref<QvPropsData> thing, Ref<QvCharacterData> character) {
        ASSERT_TRUE(thing && HolderOf(thing)) << "it came to rest";
        game->Look(thing->GetTransform()->Position().x);
        EXPECT_TRUE(GameState::TouchPoint(thing->GetObject())) << "no finger reaches it";
        const auto [a, b, c, d] = thing->GetWorldBoundPoints();
        const auto [e, f, g, h] = character->GetWorldBoundPoints();
        const bool meet = a.x < h.x && d.x > e.x && a.y < h.y && d.y > e.y && HolderOf(thing) == HolderOf(character);
        if (meet) {
            EXPECT_LT(FarthestPicture(thing), NearestPicture(character)) << "it is drawn behind";
        }
    }
};

// Whatever comes to rest where a character stands is not lost behind it: neither a thing let go over any part of
// its body, nor the clothes it takes off. One standing at the near edge of the floor has the thing set beside it.
TEST_F(CharactersTest, AThingLetGoOverACharacterOrTakenOffStaysInSightAndReach) {
    const struct {
        const char* who;
        float y;
    } stands[] = {{"fox_adult", -4.2f}, {"cat_kid", -3.6f}, {"bear_adult", -4.8f}};
    for (const auto& [who, y] : stands) {
        SCOPED_TRACE(who);
        const auto character = Summon(who, {-2, y});
        const float height = character->BoundRect().height;
        for (const char* item : {"home/cushion_star", "home/piggy_bank", "toys/beach_ball"}) {
            const auto thing = Spawn(item, {6, -4});
            for (const float share : {0.15f, 0.35f, 0.5f, 0.65f}) {
                SCOPED_TRACE(testing::Message() << item << " at " << share << " of the height");
                Carry(thing, Vec2(character->GetTransform()->Position()) + Vec2(0, height * share));
                ExpectInSight(thing, character);
            }
        }

        Carry(Spawn("outfits/outfit_gardener", {6, -4}), Vec2(character->GetTransform()->Position()) + Vec2(0, 1.3f));
        const auto apron = character->DressContainer()->DressSlot();
        ASSERT_TRUE(apron);
        Carry(Spawn("outfits/outfit_pirate", {6, -4}), Vec2(character->GetTransform()->Position()) + Vec2(0, 1.3f));
        ASSERT_NE(character->DressContainer()->DressSlot(), apron);
        ExpectInSight(apron, character);
        Summon(who, {20, -4});
    }
}

// Whether she lies in a bunk, either way round, or sits up in a bed, a kitten taken by the head is under the finger
// from the first frame of the drag to the last, and lands where the finger lets her go, even while still turning
// upright.
TEST_F(CharactersTest, ASleeperTakenFromABedStaysUnderTheFinger) {
    Launch("SecondFloor");
    const auto world = [](Vec2 screen) { return Camera::Main()->ScreenToWorld(Driver::Flip(screen)); };
    const struct {
        const char* bed;
        /// Turned by hand once she is in bed, head the other way round, or left as the bed lays her.
        std::optional<float> turned;
    } cases[] = {{"ChildrensRoom/Bunks/Upper"}, {"ChildrensRoom/Bunks/Lower"}, {"ChildrensRoom/Bunks/Lower", -90.0f},
                 {"Bedroom/Bed/Left"},          {"Bedroom/Bed/Right"},         {"ChildrensRoom/LittleBed/Mattress"}};
    for (const auto& [bed, turned] : cases) {
        SCOPED_TRACE(testing::Message() << bed << " " << turned.value_or(0));
        const auto kitten = Summon("cat_kid", {-12, -4});
        const auto place = Named<QvPropsContainer>(bed);
        // A slow drag, and for one who lies, a quick one let go before she stands upright.
        const bool lies = place.Is<QvPropsContainerBedSide>();
        for (const int frames : lies ? std::vector{60, 10} : std::vector{60}) {
            SCOPED_TRACE(frames);
            kitten->Grab(kitten, &UncheckedArgs);
            ASSERT_TRUE(place->ContainObject(kitten));
            game->Wait(1.5);
            if (turned) kitten->GetTransform()->SetLocalRotation(*turned);
            game->Look(kitten->GetTransform()->Position().x);
            // A point of her head that a finger reaches, or else of the rest of her.
            const Rect drawn = kitten->GetTransform()->Find("Body/Head")->GetComponent<SpriteRenderer>()->WorldBounds();
            std::optional<Vec2> reached;
            for (float across = 0.2f; across < 0.9f && !reached; across += 0.15f) {
                for (float up = 0.2f; up < 0.9f && !reached; up += 0.15f) {
                    const Vec2 point = Driver::WorldToScreen(drawn.Min() + drawn.Size() * Vec2(across, up));
                    if (GestureRouter::ObjectAt(Driver::Flip(point)) == kitten->GetObject()) reached = point;
                }
            }
            if (!reached) reached = GameState::TouchPoint(kitten->GetObject());
            ASSERT_TRUE(reached) << "she is out of reach";
            const Vec2 head = *reached;
            // The point of her that the finger took stays under it, but for the lift of a grab.
            const Vec2 taken = kitten->GetTransform()->ToLocal(world(head));
            const auto expectHeld = [&](Vec2 finger) {
                EXPECT_LT(Distance(kitten->GetTransform()->ToWorld(taken), world(finger)), 0.8f)
                    << "she left the finger";
            };
            game->Down(head);
            // Down to the floor beside the bed, where the whole kitten hangs clear of it, away from the quest's spot.
            const float side = place->GetTransform()->Position().x < 5 ? 3.5f : -3.5f;
            const Vec2 to = Driver::WorldToScreen(Vec2(place->GetTransform()->Position().x + side, -1.8f));
            for (int frame = 1; frame <= frames; ++frame) {
                const Vec2 finger = head + (to - head) * (static_cast<float>(frame) / static_cast<float>(frames));
                game->Move(finger);
                // A quick finger is trailed.
                if (frames == 60) expectHeld(finger);
            }
            if (frames == 60) {
                game->Wait(0.5);
                expectHeld(to);
            } else {
                EXPECT_GT(std::abs(kitten->GetTransform()->Rotation()), 10) << "she was upright already";
            }
            game->Up();
            game->Wait(2.2);
            ASSERT_TRUE(HolderOf(kitten));
            EXPECT_FALSE(HolderOf(kitten).Is<QvBedBase>()) << "she went to bed again in " << HolderOf(kitten)->Name();
            EXPECT_NEAR(kitten->GetTransform()->ToWorld(taken).x, world(to).x, 1) << "she was let go elsewhere";
        }
    }
}

}  // namespace
}  // namespace dollhouse
