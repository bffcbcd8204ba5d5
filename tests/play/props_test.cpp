/*
 * Plays the floor TestFloor with simulated fingers and a mouse wheel, then checks where things
 * come to rest, how they look there and what the view does. A test brings in things and
 * characters, carries them to a world point or drags them in screen pixels, lets game time pass
 * and asks for the holder, position or state. Screen points depend on the view, so touches are
 * worked out after the view has been set. A smaller depth is nearer the viewer. Within a test the
 * steps build on each other, since what was put down earlier stays on the floor.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"
#include "world/camera/camera_follower.h"
#include "world/characters/dress_slot.h"
#include "world/characters/hands.h"
#include "world/characters/head.h"
#include "world/containers/surfaces.h"
#include "world/props/book.h"
#include "world/props/catchables.h"

namespace dollhouse {
namespace {

class PropsTest : public PlayTest {
protected:
    void SetUp() override { Launch("TestFloor"); }

    static Vec3 At(Ref<Component> thing) { return thing->GetTransform()->Position(); }
    // The object that carries the given component must itself have a BoxCollider2D; a collider on
    // a child is not looked for.
    static Vec2 Middle(Ref<Component> slot) { return slot->GetComponent<BoxCollider2D>()->Bounds().Center(); }
    // A thing that nobody holds gives the word "nothing", so a failed comparison prints a readable
    // name instead of following a null holder.
    static std::string HolderName(Ref<QvPropsData> thing) {
        return HolderOf(thing) ? HolderOf(thing)->Name() : "nothing";
    }
    /// Each thing is held, and lies within the width of the ground that the first one stands on.
    static void ExpectOnTheGround(const std::vector<Ref<QvPropsData>>& things) {
        // The list must not be empty, and its first entry must be the one that stands on the
        // ground itself. The others may be held by a hand further up the chain, so their own
        // holder is not compared.
        const auto ground = HolderOf(things.front());
        // A failed ASSERT in a helper leaves the helper alone; the test that called it runs on.
        ASSERT_EQ(ground->Name(), "Ground");
        const Rect place = ground->ContainerPlaceRect();
        for (const Ref<QvPropsData>& thing : things) {
            SCOPED_TRACE(thing->Name());
            EXPECT_TRUE(thing->isInContainer);
            for (const Vec3& corner : thing->GetWorldBoundPoints()) {
                // The place rect is in the ground's own space, so each corner is brought there
                // before it is compared. Checking corners rather than the pivot catches a thing
                // that stands inside but sticks out over the end.
                const float local = ground->GetTransform()->ToLocal(Vec2(corner)).x;
                EXPECT_GE(local, place.Min().x - 0.01f);
                EXPECT_LE(local, place.Max().x + 0.01f);
            }
        }
    }
};

TEST_F(PropsTest, AnItemLetGoInTheAirFallsToTheTableOrTheGround) {
    const auto mug = Spawn("dishes/yellow_mug", {-2, -4});
    // Dropped at x 2 the mug meets the table, whose top is at y -1. The same height at x -2 has no
    // table below it, so there the mug goes on down to the floor at -3.45.
    Carry(mug, {2, 3});
    EXPECT_EQ(HolderName(mug), "Table");
    EXPECT_NEAR(At(mug).y, -1, 0.001);

    Carry(mug, {-2, 3});
    EXPECT_EQ(HolderName(mug), "Ground");
    EXPECT_NEAR(At(mug).y, -3.45, 0.001);
    // On the ground the depth equals the height: a thing further down the floor has a smaller z
    // and is drawn in front.
    EXPECT_NEAR(At(mug).z, At(mug).y, 0.001);
    EXPECT_EQ(mug->GetTransform()->LocalScale(), Vec2(1, 1));
}

TEST_F(PropsTest, AFallingItemLandsInFrontOfACoverAndNothingLeavesTheRoom) {
    const auto mug = Spawn("dishes/yellow_mug", {-12, 2});
    EXPECT_LT(At(mug).y, -4);
    // One point lies past the left end, one below the floor and one past the right end high in the
    // air. All three must end within x -27 to 27 and y -5 to -3.
    for (const Vec2& outside : {Vec2(-35, -4), Vec2(0, -9), Vec2(35, 12)}) {
        const auto pear = Spawn("fruit/pear", outside);
        game->Wait(3);
        EXPECT_TRUE(Rect::FromMinMax({-27, -5}, {27, -3}).Contains(Vec2(At(pear))));
    }
}

// Foods that make nothing together lie where they were let go, and the one put down last is the one seen.
TEST_F(PropsTest, AThingLetGoOnAnotherItDoesNotCombineWithIsDrawnInFrontOfIt) {
    // Made first, so that among equals they would be drawn first, behind.
    const auto orange = Spawn("fruit/orange", {-2, -4});
    const auto butter = Spawn("dairy/butter", {-4, -4});
    const auto plate = Spawn("dishes/blue_plate", {0, -4});
    const auto pancakes = Spawn("meals/pancakes", {4, -4});
    const auto bun = Spawn("bakery/bun", {6, -4});
    Carry(plate, {1, 3});
    // The pancakes go onto the plate and the bun straight onto the table, so that the cases below
    // cover both a thing inside another thing and one lying on furniture.
    Carry(pancakes, Vec2(plate->GetWorldBoundCenter()) + Vec2(0, 0.3f));
    Carry(bun, {3.2f, 3});
    ASSERT_EQ(HolderName(pancakes), "blue_plate");
    ASSERT_EQ(HolderName(bun), "Table");

    const auto depth = [](Ref<QvPropsData> thing) { return thing->GetTransform()->Depth(); };
    const struct {
        // The rows run in order and lean on one another. The first leaves the orange in front of
        // the pancakes; the third lifts the pancakes and puts them back on the orange, so the
        // order must turn round. The last moves the butter from the table to the plate.
        Ref<QvPropsData> dropped, under;
    } cases[] = {{orange, pancakes}, {butter, bun}, {pancakes, orange}, {butter, pancakes}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.dropped->Name() + " on " + each.under->Name());
        Carry(each.dropped, Vec2(each.under->GetWorldBoundCenter()) + Vec2(0, 0.1f));
        // A Ref turns false once its object is gone, which is what happens to both ingredients
        // when they combine. Stopping here keeps the next lines from using a dead one.
        ASSERT_TRUE(each.dropped && each.under) << "they made something";
        EXPECT_EQ(HolderOf(each.dropped), HolderOf(each.under));
        // Less depth means nearer, so the one just dropped has to have the smaller value.
        EXPECT_LT(depth(each.dropped), depth(each.under));
        // The step forwards has to stay under 0.01, or a thing could leave the layer of its holder
        // and cover what stands in front of that.
        EXPECT_GT(depth(each.dropped), depth(HolderOf(each.dropped)->PropsData()) - 0.01f) << "it stays on its place";
    }

    // However many are put in one spot, the last is seen, and all stay behind the front of the bowl.
    const auto bowl = Spawn("dishes/fruit_bowl", {-1, -4});
    Carry(bowl, {-1, 3});
    // The bowl is drawn in two parts, and its child Front has to cover the fruit. Every fruit must
    // therefore keep a depth greater than this one.
    const float front = bowl->GetTransform()->Find("Front")->Depth();
    std::vector<Ref<QvPropsData>> put;
    const char* fruits[] = {"fruit/apple", "fruit/pear", "fruit/plum", "fruit/lemon", "fruit/peach", "fruit/kiwi"};
    // More than the steps by which the last one comes nearer within the layer of the bowl's place, so that they run
    // out: from the seventeenth on, each shares the depth of the one before.
    for (int count = 0; count < 20; ++count) {
        // Six names serve twenty fruits: count 6 comes round to the apple again, and count 19 is a
        // pear. Equal fruits in one bowl are thus part of the test.
        const char* fruit = fruits[count % std::size(fruits)];
        SCOPED_TRACE(count);
        put.push_back(Spawn(fruit, {-3, -4}));
        Carry(put.back(), Vec2(bowl->GetWorldBoundCenter()) + Vec2(0, 0.2f));
        ASSERT_EQ(HolderOf(put.back()), bowl->GetComponent<QvPropsContainer>());
        EXPECT_GT(depth(put.back()), front);
        if (count == 0) continue;
        // Positive when the newest fruit is nearer than the one before it. Count 0 has no
        // predecessor and is skipped above.
        const float nearer = depth(put[count - 1]) - depth(put[count]);
        // Counts 1 to 15, the second to the sixteenth fruit, must each come strictly nearer. From
        // count 16 on the step has to be less than half of the first one; comparing with half, not
        // with zero, leaves room for rounding.
        if (count < 16) {
            EXPECT_GT(nearer, 0);
        } else {
            EXPECT_LT(nearer, (depth(put[0]) - depth(put[1])) / 2);
        }
    }
}

// On the ground a thing lies at the depth of its place, unless it is put down over another at that depth.
TEST_F(PropsTest, AThingPutDownComesNearerOnlyForThoseItOverlapsAtItsDepth) {
    // Zero when the thing lies exactly at the depth its height gives it, negative when it has been
    // moved towards the viewer. A pivot at y -3.5 with a depth of -3.5 gives 0.
    const auto depthOffItsPlace = [](Ref<QvPropsData> thing) {
        return thing->GetTransform()->Depth() - thing->WorldPivot().y;
    };
    // The apple shares the plum's height but lies six units to the side; the pear shares its x but
    // lies 1.3 further down. Neither may push the plum forwards.
    Spawn("fruit/apple", {-8, -3.5f});
    Spawn("fruit/pear", {-2, -4.8f});
    const auto plum = Spawn("fruit/plum", {-2, -3.5f});
    EXPECT_NEAR(depthOffItsPlace(plum), 0, 1e-6) << "one beside it and one further down the floor leave it be";
    const auto lemon = Spawn("fruit/lemon", {-2, -3.5f});
    EXPECT_LT(depthOffItsPlace(lemon), -1e-6) << "one under it pushes it forwards";
}

// The ground keeps in the floor's width not only the character but what it carries, further out at arm's length.
TEST_F(PropsTest, ACharacterLetGoAtAnEndOfTheFloorKeepsAllItCarriesOnTheFloor) {
    const auto adult = Summon("fox_adult", {0, -4});
    const auto kid = Summon("fox_kid", {4, -4});
    const auto apple = Spawn("fruit/apple", {8, -4});
    const auto mug = Spawn("dishes/yellow_mug", {10, -4});
    // The chain is built from the far end: the apple goes into the kid's hand before the kid goes
    // into the adult's. The mug in the other hand makes the adult stick out on both sides.
    kid->LeftHandContainer()->ContainObject(apple);
    game->Wait(1);
    adult->LeftHandContainer()->ContainObject(kid);
    adult->RightHandContainer()->ContainObject(mug);
    game->Wait(1);
    // Let go beyond each end, and inside it at less than an arm's length.
    for (const float x : {-29.f, -26.5f, 25.f, 27.f}) {
        SCOPED_TRACE(x);
        // Summon moves the adult that is already there along with all it holds, so the refs taken
        // above still name the things to check.
        Summon("fox_adult", {x, -3});
        ExpectOnTheGround({adult, kid, apple, mug});
    }
}

// A character standing empty-handed at an end reaches further out once it is handed a kid who carries something.
TEST_F(PropsTest, ACharacterAtAnEndOfTheFloorHandedMoreStillKeepsAllItCarriesOnTheFloor) {
    const auto kid = Summon("fox_kid", {0, -4});
    const auto apple = Spawn("fruit/apple", {4, -4});
    kid->LeftHandContainer()->ContainObject(apple);
    game->Wait(1);
    // The minus sign picks the left end and the plus sign the right, with bearers of three
    // different kinds.
    for (const auto& [bearer, x] :
         {std::pair{"fox_adult", -29.f}, std::pair{"cat_adult", 29.f}, std::pair{"mouse_adult", -29.f}}) {
        SCOPED_TRACE(bearer);
        // The adult settles at the end with empty hands first. What is handed to it afterwards
        // makes it reach further than when it was placed, so its place has to be worked out again.
        const auto adult = Summon(bearer, {x, -3});
        const auto mug = Spawn("dishes/yellow_mug", {0, -4});
        const auto hands = adult->GetComponentsInChildren<QvReachingHand>();
        // Both hands are used by index below, hence the ASSERT on their number.
        ASSERT_EQ(hands.size(), 2);
        ASSERT_TRUE(hands[0]->ContainObject(kid));
        ASSERT_TRUE(hands[1]->ContainObject(mug));
        game->Wait(2);
        ExpectOnTheGround({adult, kid, apple, mug});
        // Takes the kid, apple and all, out of this bearer's hand and back to the middle, ready
        // for the next one.
        Summon("fox_kid", {0, -4});
    }
    // Handed more while it still falls onto the floor from high up, it lands on the floor, not where it then was.
    const auto adult = Summon("fox_adult", {0, -4});
    // Grab and Release are called directly, in place of a finger, to let the adult go at x -29 and
    // y 6, which is off the floor's end and high up. No time passes between the release and
    // handing over the kid, so the kid arrives during the fall.
    adult->Grab(adult, &UncheckedArgs);
    adult->GetTransform()->SetPosition({-29, 6, PropsMoveTController::GrabZ});
    game->Step();
    adult->Release(adult, &EmptyArgs);
    ASSERT_TRUE(adult->GetComponentsInChildren<QvReachingHand>()[0]->ContainObject(kid));
    game->Wait(4);
    ExpectOnTheGround({adult, kid, apple});
    const auto ground = HolderOf(adult);
    // ExpectOnTheGround looks at the width alone. Here the height of the pivot is checked too,
    // because an adult stopped in mid-air would pass the check on width.
    const float feet = ground->GetTransform()->ToLocal(adult->WorldPivot()).y;
    EXPECT_GE(feet, ground->ContainerPlaceRect().Min().y - 0.01f);
    EXPECT_LE(feet, ground->ContainerPlaceRect().Max().y + 0.01f);
}

TEST_F(PropsTest, ACharacterIsTurnedSeatedAndPutToBed) {
    for (const char* name : {"fox_adult", "rabbit_kid", "mouse_adult"}) {
        SCOPED_TRACE(name);
        const auto character = Summon(name, {-2, -4.5f});
        // Reach gives a point on the screen, so the view has to be set before it is asked.
        game->Look(0);
        const Vec2 body = Reach(character->GetObject());
        // A pull of 150 pixels in a tenth of a second is quick enough to turn the character to the
        // right.
        game->Drag(body, body + Vec2(150, 0), 0.1);
        game->Wait(1.5);
        EXPECT_EQ(character->Direction(), CharacterDirection::Right);

        Carry(character, {-5, -0.5f});
        ASSERT_EQ(HolderName(character), "Chair");
        // The seat is at y -2. Sitting down also turns the character to the left, although the
        // pull before left it facing right.
        EXPECT_NEAR(character->WorldChairPoint().y, -2, 0.01);
        EXPECT_EQ(character->Direction(), CharacterDirection::Left);
        // The bent leg is shown on the chair and hidden again in bed. The ref is kept so that both
        // checks look at the same part.
        const auto bentLeg = character->GetComponent<QvCharacterBody>()->LeftLegBend;
        EXPECT_TRUE(bentLeg->IsActiveAndEnabled());

        Carry(character, {-8.5f, -0.5f});
        ASSERT_EQ(HolderName(character), "Bed");
        EXPECT_EQ(character->Emotion(), CharEmotion::Blink);
        EXPECT_NEAR(character->GetTransform()->Rotation(), 90, 0.01);
        EXPECT_FALSE(bentLeg->IsActiveAndEnabled());
        // Moves this one far off, so that the bed is free for the next name.
        Summon(name, {20, -4});
    }
}

TEST_F(PropsTest, AToyFacesTheWayItIsPulledAndStillLands) {
    const auto train = Spawn("toys/toy_train", {-2, -4.5f});
    // The path starts at Ground, so the lookup counts on the train having landed there. The
    // picture is a child of the train: turning mirrors the picture and leaves the train's own
    // scale at 1.
    const auto picture = Named<Transform>("Ground/toy_train/Picture/Sprite");
    game->Look(0);
    Vec2 grip = Reach(train->GetObject());
    // 40 pixels in a second is too slow to turn the toy. The pulls below cover 200 pixels in a
    // tenth of a second, fifty times as fast, and do turn it.
    game->Drag(grip, grip + Vec2(40, 0), 1);
    game->Wait(1.5);
    EXPECT_GT(picture->LocalScale().x, 0) << "a slow pull does not turn it";

    grip = Reach(train->GetObject());
    game->Drag(grip, grip + Vec2(200, 0), 0.1);
    game->Wait(1.5);
    EXPECT_EQ(picture->LocalScale(), Vec2(-1, 1));
    EXPECT_EQ(HolderName(train), "Ground");
    EXPECT_EQ(train->GetTransform()->LocalScale(), Vec2(1, 1));

    grip = Reach(train->GetObject());
    game->Drag(grip, grip - Vec2(200, 0), 0.1);
    game->Wait(1.5);
    EXPECT_EQ(picture->LocalScale(), Vec2(1, 1));
}

TEST_F(PropsTest, ACharacterEatsHoldsAndWears) {
    for (const char* name : {"fox_adult", "cat_kid", "mouse_adult"}) {
        SCOPED_TRACE(name);
        const auto character = Summon(name, {-2, -4.2f});
        const auto apple = Spawn("fruit/apple", {2, 0});
        Carry(apple, Middle(character->Mouth()));
        // The apple is eaten: its object is gone, so the Ref is false.
        EXPECT_FALSE(apple);

        const auto hand = character->GetTransform()->Find("RightHand");
        const auto mug = Spawn("dishes/yellow_mug", {2, 0});
        Carry(mug, Middle(hand));
        EXPECT_EQ(HolderName(mug), "RightHand");

        // The three are put on one after another and none is taken off, so each must find its own
        // slot while the earlier ones are still worn.
        for (const auto& [item, slot] : {std::pair("spectacles/spectacles_round", "Spectacles"),
                                         std::pair("masks/mask_owl", "Mask"), std::pair("caps/cap_crown", "Cap")}) {
            const auto worn = Spawn(item, {2, 0});
            Carry(worn, Middle(character->GetTransform()->Find(slot)) + Vec2(0, 0.1f));
            EXPECT_EQ(HolderName(worn), slot);
        }

        // Remembered before the change, since afterwards the slot gives the new outfit. The old
        // one must not vanish: it ends with a holder, down on the floor below y -3.
        const auto old = character->DressContainer()->DressSlot();
        const auto outfit = Spawn("outfits/outfit_pirate", {2, 0});
        Carry(outfit, Vec2(At(character)) + Vec2(0, 1.3f));
        EXPECT_EQ(character->DressContainer()->DressSlot(), outfit);
        EXPECT_THAT(character->GetComponent<QvCharacterBody>()->Torso->GetSprite()->Name(),
                    testing::HasSubstr("pirate"));
        EXPECT_TRUE(HolderOf(old));
        EXPECT_LT(At(old).y, -3);
        Summon(name, {20, -4});
    }
}

TEST_F(PropsTest, AnAdultCarriesAKidButNotTheOtherWayRound) {
    const auto adult = Summon("bear_adult", {-2, -4.2f});
    const auto kid = Summon("dog_kid", {6, -4.2f});
    Carry(kid, Middle(adult->RightHandContainer()) + Vec2(0.2f, 1));
    ASSERT_EQ(HolderOf(kid), adult->RightHandContainer());
    // The refusal is asked of the kid's hand directly, while the kid itself hangs in the adult's
    // hand.
    EXPECT_FALSE(kid->LeftHandContainer()->CanContain(adult));

    Carry(adult, {4, -2.8f});
    // The adult alone is carried to x 4, and the kid must have come with it, within 2 units.
    EXPECT_LT(std::abs(At(kid).x - At(adult).x), 2);
}

TEST_F(PropsTest, TwoIngredientsBecomeADishWhereTheyMet) {
    const auto egg = Spawn("dairy/egg", {2, 0});
    const auto flour = Spawn("pantry/flour", {-2, -4});
    Carry(flour, Vec2(At(egg)) + Vec2(0, 0.5f));
    // False only when both are gone, so neither ingredient may be left over beside the dish.
    EXPECT_FALSE(egg || flour);
    ASSERT_EQ(ItemsNamed("pancakes").size(), 1u);
    // The egg lay on the table and the flour came from the floor. The dish belongs to the table,
    // where the one that was waiting lay.
    EXPECT_EQ(HolderName(ItemsNamed("pancakes")[0]), "Table");
}

TEST_F(PropsTest, ABookLiesStandsOnAShelfAndOpensInAHand) {
    using State = QvPropsDataBook::BookState;
    const auto book = Spawn("books/book_rocket", {2, 0}).As<QvPropsDataBook>();
    EXPECT_EQ(book->State(), State::Normal);
    // Let go at y 2, the book comes down to the shelf at y 1 and changes its state by being held
    // there.
    Carry(book, {6, 2});
    EXPECT_EQ(HolderName(book), "Books");
    EXPECT_EQ(book->State(), State::Shelfed);
    EXPECT_NEAR(At(book).y, 1, 0.01);

    // The kid is summoned within the expression, so the middle of its hand is read when it already
    // stands in its place.
    Carry(book, Middle(Summon("fox_kid", {-2, -4})->LeftHandContainer()) + Vec2(0, 0.3f));
    EXPECT_EQ(book->State(), State::Opened);
}

TEST_F(PropsTest, APhoneIsLitWhileItRingsAndWhileAHandHoldsIt) {
    const auto phone = Spawn("home/mobile_phone", {2, 0});
    const auto screen = phone->GetTransform()->Find("Picture/Screen")->GetObject();
    const auto chatter = phone->GetComponent<AudioSource>();
    EXPECT_FALSE(screen->IsActiveSelf());
    game->Tap(Reach(phone->GetObject()));
    EXPECT_TRUE(screen->IsActiveSelf()) << "rung";
    // A ring lights the screen for longer than 1.5 seconds but less than 2.5: the first check
    // falls within it and the next one after it.
    game->Wait(1.5);
    EXPECT_TRUE(screen->IsActiveSelf());
    game->Wait(1);
    EXPECT_FALSE(screen->IsActiveSelf()) << "the ring is over";
    EXPECT_FALSE(chatter->IsPlaying());
    const Vec2 lying = Reach(phone->GetObject());
    game->Tap(lying);
    // No time passes between the tap and this touch, so the phone is picked up in the middle of
    // its ring. Once let go and left for 2.5 seconds it must be dark again.
    game->Down(lying);
    game->Slide(lying + Vec2(0, -40), 0.1);
    EXPECT_TRUE(screen->IsActiveSelf()) << "picked up while it rings";
    game->Up();
    game->Wait(2.5);
    EXPECT_FALSE(screen->IsActiveSelf());

    // A hand lights it and makes it chatter.
    const auto fox = Summon("fox_adult", {-2, -4.2f});
    ASSERT_TRUE(fox->RightHandContainer()->ContainObject(phone));
    game->Step();
    EXPECT_TRUE(screen->IsActiveSelf()) << "put in a hand";
    EXPECT_TRUE(chatter->IsPlaying());
    game->Wait(1);
    Carry(phone, {2, 0});
    EXPECT_FALSE(screen->IsActiveSelf()) << "taken from it";

    // Rung and then given to a character: the ring ends in the hand, which keeps it lit.
    game->Tap(Reach(phone->GetObject()));
    // Again no wait after the tap. The three seconds that follow outlast the ring, and the end of
    // the ring must not switch off the light that the hand keeps on.
    ASSERT_TRUE(fox->RightHandContainer()->ContainObject(phone));
    game->Wait(3);
    EXPECT_TRUE(screen->IsActiveSelf()) << "the ring ended in the hand";

    // Taken out while it chatters, for as long as it takes a finger to get there.
    Carry(phone, {2, 0});
    // With looping on, the sound cannot run out by itself. If it is silent further down, then
    // taking the phone out has stopped it.
    chatter->SetLooping(true);
    ASSERT_TRUE(fox->RightHandContainer()->ContainObject(phone));
    game->Wait(1);
    const Vec2 held = Reach(phone->GetObject());
    ASSERT_TRUE(chatter->IsPlaying());
    game->Down(held);
    game->Slide(held + Vec2(0, -40), 0.1);
    // Checked while the finger is still down, since the light and sound must stop on leaving the
    // hand and not on landing.
    EXPECT_FALSE(screen->IsActiveSelf());
    EXPECT_FALSE(chatter->IsPlaying());
    game->Up();
}

TEST_F(PropsTest, ASwitchingItemTakesAnyStateButOneForOffAndSaysSoEveryTime) {
    const auto dryer = Spawn("bathroom/hair_dryer", {2, 0}).As<QvPropsCatchableSwitcher>();
    const auto sprite = dryer->GetTransform()->Find("Picture/Sprite")->GetComponent<SpriteRenderer>();
    std::string raised;
    dryer->OnEvent.Add([&] { raised += "on "; });
    dryer->OffEvent.Add([&] { raised += "off "; });
    game->Tap(Reach(dryer->GetObject()));
    EXPECT_EQ(dryer->PropsState(), 1);
    EXPECT_THAT(sprite->GetSprite()->Name(), testing::EndsWith("_on"));

    // 1 is the state for on. Any other number counts as off, so 2 is stored as 0 and the sprite
    // loses its "_on" ending.
    dryer->SetPropsState(2);
    EXPECT_EQ(dryer->PropsState(), 0);
    EXPECT_THAT(sprite->GetSprite()->Name(), testing::EndsWith("hair_dryer"));
    dryer->SetPropsState(0);
    game->Tap(Reach(dryer->GetObject()));
    EXPECT_EQ(dryer->PropsState(), 1);
    // One word for each of the four changes: the tap, state 2, state 0 and the second tap. Setting
    // 0 when it is already 0 still raises the off event, hence the second "off".
    EXPECT_EQ(raised, "on off off on ");
}

TEST_F(PropsTest, WhatCanHangHangsFromItsHookPoint) {
    for (const char* name : {"outfits/outfit_raincoat", "home/umbrella_red", "dishes/fork"}) {
        const auto item = Spawn(name, {2, 0});
        Carry(item, {-4, 2.6f});
        ASSERT_EQ(HolderName(item), "Hook") << name;
        // The hook is at (-4, 3) and the item was let go 0.4 below it. What must meet the hook is
        // the item's own hook point, not its centre.
        EXPECT_LT(Distance(item.As<IQvHookableProps>()->HookWorldPivot(), Vec2(-4, 3)), 0.01f) << name;
        Carry(item, {0, -4});
    }
}

TEST_F(PropsTest, ALidClosesItsBoxWhichCannotBePutInsideItself) {
    const auto pot = Spawn("cookware/cooking_pot", {2, 0});
    const auto inside = pot->GetComponent<QvPropsContainer>();
    const auto pear = Spawn("fruit/pear", {-1, -4});
    const auto lid = Spawn("cookware/cooking_pot_lid", {-3, -4});
    Carry(pear, {2, 0});
    // The pear has to go in before the lid, because the lid fills the same container and from then
    // on it takes nothing more, as the lemon shows.
    Carry(lid, {2, 0});
    EXPECT_EQ(HolderOf(pear), inside);
    EXPECT_EQ(HolderOf(lid), inside);
    EXPECT_FALSE(inside->CanContain(Spawn("fruit/lemon", {-3, -4})));

    const auto lower = Spawn("dishes/blue_plate", {-2, -4});
    const auto upper = Spawn("books/book_rocket", {5, -4});
    // The book is hung under the plate by its transform, without asking any container. The book
    // must then refuse the plate, or the two would hold each other in a ring.
    upper->GetComponent<QvPropsContainer>()->GetTransform()->SetParent(lower->GetTransform());
    EXPECT_FALSE(upper->GetComponent<QvPropsContainer>()->CanContain(lower));
}

TEST_F(PropsTest, TheHobHeatsAKettleAndTheBinSwallowsOnlyWhatItLists) {
    const auto kettle = Spawn("cookware/red_kettle", {10, 0});
    const auto steam = kettle->GetComponentInChildren<ParticleSystem>();
    Named<QvPropsContainerFire>("Hob")->SetOn();
    EXPECT_TRUE(steam->IsPlaying());
    // The kettle is let go over the bin at x 13, which does not list it, so it falls past to the
    // ground. The pear made at the same point is swallowed, and its Ref is false.
    Carry(kettle, {13, 0});
    EXPECT_FALSE(steam->IsPlaying());
    EXPECT_EQ(HolderName(kettle), "Ground");
    EXPECT_FALSE(Spawn("fruit/pear", {13, 0}));
}

TEST_F(PropsTest, ADispenserGivesOneItemForEachDrag) {
    // A drag of no length in time has to give one banana as well, so two drags make two.
    for (const double seconds : {0.5, 0.0}) {
        game->Drag(Driver::WorldToScreen({0, 3}), Driver::WorldToScreen({2, 0}), seconds);
        game->Wait(2);
    }
    ASSERT_EQ(ItemsNamed("banana").size(), 2u);
    for (const auto& banana : ItemsNamed("banana")) EXPECT_EQ(HolderName(banana), "Table");
    // A drag that starts on the dispenser must not scroll the view.
    EXPECT_EQ(At(Camera::Main()).x, 0);
}

TEST_F(PropsTest, TwoFingersDragTwoItems) {
    const auto pear = Spawn("fruit/pear", {-3, -4});
    const auto lemon = Spawn("fruit/lemon", {-1, -4});
    // The last argument numbers the finger. Both are down before either moves, so the two drags
    // overlap although the slides run one after the other.
    game->Down(Reach(pear->GetObject()), 0);
    game->Down(Reach(lemon->GetObject()), 1);
    game->Slide(Driver::WorldToScreen({2, 0}), 0.3, 0);
    game->Slide(Driver::WorldToScreen({6, 2}), 0.3, 1);
    game->Up(0);
    game->Up(1);
    game->Wait(2);
    EXPECT_EQ(HolderName(pear), "Table");
    EXPECT_EQ(HolderName(lemon), "Books");
}

TEST_F(PropsTest, ANotchOfTheWheelZoomsByATenthOfTheViewAtAnyZoom) {
    const auto camera = Camera::Main();
    for (int notch = 0; notch < 2; ++notch) {
        const float before = camera->OrthographicSize();
        Input::PushWheel({640, 300}, 1);
        game->Wait(1);
        // A notch multiplies the size instead of taking off a fixed amount: from 5 it gives 4.5
        // and then 4.05, not 4.
        EXPECT_NEAR(camera->OrthographicSize(), before * 0.9f, 0.01f) << "from " << before;
    }
    // Five notches back at a tenth each would take 4.05 well past 5, so the limit has to stop it.
    Input::PushWheel({640, 300}, -5);
    game->Wait(1);
    EXPECT_NEAR(camera->OrthographicSize(), 5, 0.01f) << "no further out than the floor allows";
}

TEST_F(PropsTest, TheWheelLeavesTheViewAloneWhileItsZoomIsLockedOrAPanHoldsIt) {
    const auto camera = Camera::Main();
    const auto follower = camera->GetComponent<CameraOrthoFollower2D>();
    float size = camera->OrthographicSize();
    follower->LockedZoom = true;
    Input::PushWheel({640, 300}, 1);
    game->Wait(1);
    EXPECT_EQ(camera->OrthographicSize(), size) << "locked";
    follower->LockedZoom = false;

    size = camera->OrthographicSize();
    follower->CameraMovementToTarget(Summon("fox_adult", {15, -4.2f}));
    game->Wait(0.5);
    Input::PushWheel({640, 300}, 1);
    game->Wait(1);
    // Shows that the wheel was turned during the pan; without this the equal size would prove
    // nothing.
    EXPECT_TRUE(follower->_isMoveTarget);
    EXPECT_EQ(camera->OrthographicSize(), size) << "during the pan";
    game->Wait(2);
    EXPECT_FALSE(follower->_isMoveTarget);
    // A turn made during the pan is dropped, not saved up until the view is free.
    EXPECT_EQ(camera->OrthographicSize(), size) << "nor after it, for a turn made during it";

    Input::PushWheel({640, 300}, 1);
    game->Wait(1);
    EXPECT_NEAR(camera->OrthographicSize(), size * 0.9f, 0.01f) << "a turn now zooms";
}

TEST_F(PropsTest, TheViewScrollsFlingsPinchesAndFollowsAnItemAtTheEdge) {
    const auto camera = Camera::Main();
    game->Drag({900, 60}, {540, 60}, 1);
    game->Wait(1);
    // The size of 5 puts 10 units on the height of the view, at 72 pixels a unit, so 360 pixels
    // move it by 5. The finger goes left and the view right.
    EXPECT_NEAR(At(camera).x, 5, 0.4);

    game->Down({400, 150});
    game->Slide({760, 150}, 0.2);
    game->Up();
    game->Wait(2);
    // The same 360 pixels back would end near 0. Getting below -2 takes the fling that goes on
    // after the quick release.
    EXPECT_LT(At(camera).x, -2);

    game->Down({600, 150}, 0);
    game->Down({700, 150}, 1);
    // One finger rests while the other moves from 100 to 400 pixels away, which zooms in.
    game->Slide({1000, 150}, 0.5, 1);
    game->Up(0);
    game->Up(1);
    game->Wait(1);
    EXPECT_LT(camera->OrthographicSize(), 4);

    Launch("TestFloor");
    const auto pear = Spawn("fruit/pear", {-2, -4});
    game->Down(Reach(pear->GetObject()));
    game->Slide({1270, 400}, 0.5);
    game->Wait(5);
    // Held near the right side, the pear pulls the view along until it stops at the floor's end, x
    // 27. The camera is fetched anew because the floor has been launched again since the first one
    // was taken.
    EXPECT_NEAR(Camera::Main()->WorldBounds().Max().x, 27, 0.01);
    EXPECT_NEAR(Driver::WorldToScreen(Vec2(At(pear))).x, 1270, 15);
}

// What the view did while nothing was held does not move a thing taken up again: it goes where the finger goes.
TEST_F(PropsTest, AThingTakenAgainAfterTheViewScrolledOrZoomedStaysUnderTheFinger) {
    const auto pear = Spawn("fruit/pear", {-2, -4});
    // Worked out afresh at each call with the view as it then is, so it follows both the pear and
    // the camera.
    const auto screenX = [&] { return Driver::WorldToScreen(Vec2(At(pear))).x; };
    for (const bool zoom : {false, true}) {
        SCOPED_TRACE(zoom ? "zoomed" : "scrolled");
        game->Look(At(pear).x);
        Vec2 from = Reach(pear->GetObject());
        game->Down(from);
        game->Slide(from + Vec2(40, 0), 0.3);
        game->Wait(0.3);
        game->Up();
        game->Wait(2);
        // Changes the view while nothing is held, by zooming in three notches or by scrolling
        // three units.
        zoom ? Input::PushWheel({640, 360}, 3) : game->Look(At(pear).x + 3);
        game->Wait(2);

        from = Reach(pear->GetObject());
        const float before = screenX();
        game->Down(from);
        game->Slide(from + Vec2(40, 0), 0.3);
        game->Wait(0.3);
        // 40 pixels of finger must be 40 pixels of pear, whatever the view did since the pear was
        // last held.
        EXPECT_NEAR(screenX() - before, 40, 5);
        game->Up();
        game->Wait(2);
    }
}

// At an end of the floor the view, as it zooms in, moves along to keep within the floor; the item is not carried off
// with it beyond the end, out of sight.
TEST_F(PropsTest, AnItemHeldAtAnEndOfTheViewStaysUnderTheFingerAsTheViewZooms) {
    const auto pear = Spawn("fruit/pear", {-22, -4});
    const Vec2 finger{40, 400};
    game->Down(Reach(pear->GetObject()));
    game->Slide(finger, 0.3);
    game->Wait(3);
    ASSERT_NEAR(Camera::Main()->WorldBounds().x, -27, 0.01);
    // How far the pear's position is from the finger, in pixels. The distance in the world stays
    // the same, so on the screen it grows with the zoom: three notches take the size from 5 to
    // 3.645, and 30 pixels become about 41.
    const float grip = Driver::WorldToScreen(Vec2(At(pear))).x - finger.x;
    for (const float notches : {3.f, -3.f}) {
        SCOPED_TRACE(notches);
        Input::PushWheel({640, 100}, notches);
        game->Wait(2);
        const float zoom = 5 / Camera::Main()->OrthographicSize();
        EXPECT_NEAR(Driver::WorldToScreen(Vec2(At(pear))).x - finger.x, grip * zoom, 10);
    }
    game->Up();
}

}  // namespace
}  // namespace dollhouse
