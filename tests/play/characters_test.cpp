#include "engine/render/renderer.h"
#include "tests/play/play_test.h"
#include "world/characters/dress_slot.h"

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

}  // namespace
}  // namespace dollhouse
