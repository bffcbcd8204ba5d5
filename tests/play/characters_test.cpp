#include "engine/input/gesture_router.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"
#include "world/characters/dress_slot.h"
#include "world/characters/hands.h"
#include "world/containers/beds.h"
#include "world/containers/book_shelf.h"
#include "world/containers/surfaces.h"
#include "world/props/book.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"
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

    /// The corners of the rectangle around the thing's pictures, or those of the character's body.
    static std::pair<Vec2, Vec2> Drawn(Ref<QvPropsData> thing, bool body = false) {
        const auto character = thing.As<QvCharacterData>();
        Vec2 low(1e9f, 1e9f);
        Vec2 high(-1e9f, -1e9f);
        for (const Ref<Renderer>& picture :
             (body ? character->RenderRoot() : thing->GetTransform())->GetComponentsInChildren<Renderer>()) {
            const Rect bounds = picture->WorldBounds();
            if (!picture->IsEnabled() || bounds.width == 0) continue;
            low = {std::min(low.x, bounds.Min().x), std::min(low.y, bounds.Min().y)};
            high = {std::max(high.x, bounds.Max().x), std::max(high.y, bounds.Max().y)};
        }
        return {low, high};
    }

    /// Whether a picture of the character's body is drawn over a picture of the thing.
    static bool HiddenBehind(Ref<QvPropsData> thing, Ref<QvCharacterData> character) {
        for (const Ref<Renderer>& picture : thing->GetComponentsInChildren<Renderer>()) {
            for (const Ref<Renderer>& body : character->RenderRoot()->GetComponentsInChildren<Renderer>()) {
                if (picture->IsEnabled() && body->IsEnabled() && picture->WorldBounds().Overlaps(body->WorldBounds()) &&
                    picture->GetTransform()->Depth() > body->GetTransform()->Depth())
                    return true;
            }
        }
        return false;
    }

    static Vec2 Face(Ref<QvCharacterData> character) {
        return character->GetTransform()->Find("Body/Head")->GetComponent<SpriteRenderer>()->WorldBounds().Center();
    }

    /// Takes the character from the panel and puts it in the middle of a seat, a carrier or a bed.
    Ref<QvCharacterData> SeatIn(const char* who, const char* seat) {
        const auto place = Named<QvPropsContainer>(seat);
        const auto character =
            Summon(who, {place->GetTransform()->ToWorld(place->ContainerPlaceRect().Center()).x, -4.4f});
        character->Grab(character, &UncheckedArgs);
        EXPECT_TRUE(place->ContainObject(character)) << seat;
        game->Wait(1.5);
        return character;
    }

    void FillHands(Ref<QvCharacterData> character) {
        for (const Ref<QvPropsContainer>& hand : character->BodyContainers()) {
            if (!hand.Is<QvPropsContainerCharacterHand>()) continue;
            const auto apple = Spawn("fruit/apple", Vec2(character->GetTransform()->Position()) + Vec2(6, 0));
            apple->Grab(apple, &UncheckedArgs);
            ASSERT_TRUE(hand->ContainObject(apple));
        }
        game->Wait(1.5);
    }

    /// The first picture drawn over the thing: of a character, of another thing, or of a piece of furniture but for
    /// the one the thing is in, which shows what it holds between its back and its front.
    static std::string DrawnOver(Ref<QvPropsData> thing) {
        const auto holder = HolderOf(thing);
        const Ref<Transform> own =
            holder && !holder.Is<QvPropsContainerFloor>() ? holder->GetTransform()->Parent() : nullptr;
        for (const Ref<Renderer>& other : FindComponents<Renderer>()) {
            const Ref<Transform> at = other->GetTransform();
            if (!other->IsEnabled() || other.Is<ParticleSystem>() || other->WorldBounds().width == 0 ||
                at->IsChildOf(thing->GetTransform()) ||
                (own && at->IsChildOf(own) && !other->GetComponentInParent<QvPropsData>()))
                continue;
            for (const Ref<Renderer>& picture : thing->GetComponentsInChildren<Renderer>()) {
                if (picture->IsEnabled() && picture->WorldBounds().Overlaps(other->WorldBounds()) &&
                    picture->GetTransform()->Depth() > at->Depth())
                    return (at->Parent() ? at->Parent()->Name() + "/" : std::string()) + other->Name();
            }
        }
        return "";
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

// Nor is a thing let go over a character's face lost behind it on the table, tray, counter or sill at its back: it
// ends where a finger reaches it and no picture of the character is drawn over it.
TEST_F(CharactersTest, AThingLetGoOverACharacterBeforeAnyPlaceStaysInSightAndReach) {
    const struct {
        const char* scene;
        const char* who;
        const char* seat;  // Where it sits, or none when it stands at `at`.
        Vec2 at;
        const char* item;
        float above;  // How far above the middle of its face the thing is let go.
    } cases[] = {
        // On the dressing table behind him.
        {"SecondFloor", "bear_kid", "Bedroom/Pouffe/Seat", {}, "accessories/perfume", 0},
        // On the cooler's tray.
        {"Hypermarket_Floor_05", "cat_kid", nullptr, {-12.3f, -4.2f}, "party/party_cup", 0.5f},
        // On the jewellery counter's top.
        {"Hypermarket_Floor_02", "bear_adult", nullptr, {9.75f, -4.2f}, "accessories/hair_bow", 0.6f},
        // On the window sill behind his head.
        {"FirstFloor", "fox_adult", "LivingRoom/Sofa/LeftSeat", {}, "garden/cactus", 0.4f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        Launch(each.scene);
        const auto character = Summon(each.who, each.seat ? Vec2(-20, -4.2f) : each.at);
        if (each.seat) {
            character->Grab(character, &UncheckedArgs);
            ASSERT_TRUE(Named<QvPropsContainer>(each.seat)->ContainObject(character));
            game->Wait(1.5);
        }
        const auto face = [&] {
            return character->GetTransform()->Find("Body/Head")->GetComponent<SpriteRenderer>()->WorldBounds().Center();
        };
        const auto thing = Spawn(each.item, Vec2(character->GetTransform()->Position()) + Vec2(5, 0));
        Carry(thing, face() + Vec2(0, each.above));
        ExpectInSight(thing, character);
        EXPECT_FALSE(HiddenBehind(thing, character)) << "it is drawn behind, on " << HolderOf(thing)->Name();
    }

    // But a toy put in a bed where one sleeps goes under the blanket with the sleeper.
    Launch("SecondFloor");
    const auto sleeper = Summon("fox_adult", {-20, -4.2f});
    sleeper->Grab(sleeper, &UncheckedArgs);
    ASSERT_TRUE(Named<QvPropsContainer>("Bedroom/Bed/Left")->ContainObject(sleeper));
    game->Wait(1.5);
    const auto teddy = Spawn("toys/teddy_bear", {-18, -4.2f});
    Carry(teddy, Vec2(Named<Transform>("Bedroom/Bed/Quilt")->Position()) + Vec2(-1.1f, 0.3f));
    EXPECT_EQ(HolderOf(teddy), Named<QvPropsContainer>("Bedroom/Bed/Quilt"));
    EXPECT_NEAR(teddy->GetTransform()->Position().x, Named<Transform>("Bedroom/Bed/Left")->Position().x, 0.5f);
    EXPECT_TRUE(HiddenBehind(teddy, sleeper));
}

// On the real floors, what is let go over a character stays on the place the child chose wherever that place shows it
// whole: a carrier keeps what it took, in front of its rider, and a character let go in it rides too. Where the thing
// must go down to the floor, it lands in front of whoever is there and of what they sit or ride in, and never on what
// was put down before; a ring that holds one thing holds it at its centre. Drawn whole, with a touch point; and a
// load puts each back where it was, even one that a character has since come to stand in front of.
TEST_F(CharactersTest, AThingLetGoStaysWholeInSightOnThePlaceChosenWhereverItCanOrInFrontOfAllThere) {
    const struct {
        const char* what;
        const char* scene;
        const char* who;
        const char* seat;  // Where it sits or rides, or none when it stands at `at`.
        Vec2 at;
        bool handsFull;
        std::vector<const char*> things;  // Let go one after another over the middle of its face.
        const char* place;                // Where each ends, when that is the point of the case.
        float above = 0;                  // How far above the middle of its face they are let go.
    } cases[] = {
        {"a rider in the lift", "FirstFloor", "fox_adult", "Lift/Cabin", {}, false, {"home/cushion_flower"}, "Cabin"},
        {"a rider in the trolley",
         "FirstFloor",
         "rabbit_kid",
         "Trolley/Basket",
         {},
         false,
         {"home/envelope"},
         "Basket"},
        {"a rider in the trolley with full hands",
         "FirstFloor",
         "mouse_kid",
         "Trolley/Basket",
         {},
         true,
         {"accessories/handbag", "accessories/purse"},
         nullptr},
        {"four over one standing",
         "FirstFloor",
         "cat_kid",
         nullptr,
         {2.6f, -4.2f},
         false,
         {"toys/beach_ball", "garden/daisies", "home/cushion_star", "toys/teddy_bear"},
         "Ground"},
        {"four before the red dresser",
         "Hypermarket_Floor_04",
         "cat_adult",
         nullptr,
         {-17.68f, -4.2f},
         false,
         {"dishes/blue_mug", "dishes/lilac_mug", "dishes/yellow_mug", "dishes/glass"},
         "Ground"},
        {"in the ball pit with full hands",
         "ThirdFloor",
         "cat_kid",
         "BallPit/Balls",
         {},
         true,
         {"music/tambourine"},
         nullptr},
        {"in the car with full hands",
         "Basement",
         "bear_adult",
         "Car/FrontSeat",
         {},
         true,
         {"sport/football", "sport/basketball", "home/parcel"},
         "Ground"},
        {"a book before the shelf",
         "ThirdFloor",
         "bear_adult",
         nullptr,
         {-25.35f, -4.2f},
         false,
         {"books/book_moon"},
         nullptr},
        // Over the lower shelf, which takes the book but cannot show it before his head and sends it down.
        {"a book on the shelf behind one",
         "ThirdFloor",
         "bear_adult",
         nullptr,
         {-25.35f, -4.2f},
         false,
         {"books/book_moon"},
         "Ground",
         0.5f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Launch(each.scene);
        const auto character = each.seat ? SeatIn(each.who, each.seat) : Summon(each.who, each.at);
        if (each.handsFull) FillHands(character);
        std::vector<Ref<QvPropsData>> things;
        for (const char* item : each.things) {
            SCOPED_TRACE(item);
            things.push_back(Spawn(item, {character->GetTransform()->Position().x + 4, -4.6f}));
            Carry(things.back(), Face(character) + Vec2(0, each.above));
            ASSERT_TRUE(HolderOf(things.back())) << "it came to rest";
            if (each.place) {
                EXPECT_EQ(HolderOf(things.back())->Name(), each.place);
            }
        }
        for (const Ref<QvPropsData>& thing : things) {
            SCOPED_TRACE(thing->Name());
            game->Look(thing->GetTransform()->Position().x);
            EXPECT_TRUE(GameState::TouchPoint(thing->GetObject())) << "no finger reaches it";
            EXPECT_EQ(DrawnOver(thing), "") << "on " << HolderOf(thing)->Name();
            // A book is shelved only where it lands on a shelf.
            if (const auto book = thing.As<QvPropsDataBook>()) {
                EXPECT_EQ(book->State() == QvPropsDataBook::BookState::Shelfed,
                          HolderOf(thing).Is<QvPropsContainerBookShelf>());
            }
            // Beside it, past what was put down beside it before, or in front of it.
            const auto [left, right] = Drawn(character, true);
            const auto [low, high] = Drawn(thing);
            EXPECT_LT(low.x, right.x + 3.5f);
            EXPECT_GT(high.x, left.x - 3.5f);
        }
    }

    // A character let go in the lift over another rides too, where it was let go.
    Launch("FirstFloor");
    const auto fox = SeatIn("fox_adult", "Lift/Cabin");
    const auto mouse = Summon("mouse_adult", Vec2(fox->GetTransform()->Position()) + Vec2(6, 0));
    const Vec2 over = Face(fox) + Vec2(0.3f, -0.5f);
    Carry(mouse, over);
    EXPECT_EQ(HolderOf(mouse)->Name(), "Cabin");
    EXPECT_EQ(mouse->StandOnSceneName(), "HouseLift");
    EXPECT_NEAR(mouse->GetWorldBoundCenter().x, over.x, 0.05f);

    // A ring that holds one thing holds it at its centre, whoever stands below.
    const auto ring = Named<QvPropsContainer>("Hob/RightRing");
    const Vec2 centre(ring->GetTransform()->ToWorld(ring->ContainerPlaceRect().Center()));
    Summon("rabbit_adult", {centre.x + 0.2f, -4.2f});
    const auto pot = Spawn("cookware/cooking_pot", centre + Vec2(-3, -3.3f));
    Carry(pot, centre + Vec2(0.1f, 0.4f));
    EXPECT_EQ(HolderOf(pot), ring);
    EXPECT_NEAR(pot->GetTransform()->Position().x, centre.x, 0.001f);

    // What is let go on a dish that a character holds stays on the dish; where another stands before the dish and
    // hides it, it goes down in front of them all.
    const auto cat = Summon("cat_adult", {-6, -4.2f});
    const auto plate = Spawn("dishes/blue_plate", {-2, -4.6f});
    plate->Grab(plate, &UncheckedArgs);
    for (const Ref<QvPropsContainer>& hand : cat->BodyContainers()) {
        if (hand.Is<QvPropsContainerCharacterHand>() && hand->ContainObject(plate)) break;
    }
    game->Wait(1.5);
    ASSERT_TRUE(HolderOf(plate).Is<QvPropsContainerCharacterHand>()) << "she does not hold the dish";
    const auto dish = plate->GetComponent<QvPropsContainer>();
    // The second is no food, which the mouth of the one before the dish would take.
    for (const auto& [item, before] : {std::pair{"bakery/bun", false}, std::pair{"home/envelope", true}}) {
        SCOPED_TRACE(before ? "one before it" : "alone");
        if (before) {
            Summon("mouse_kid", {plate->GetWorldBoundCenter().x + 0.5f, -4.5f});
            game->Wait(1.5);
            ASSERT_NE(DrawnOver(plate), "") << "she does not stand before the dish";
        }
        const auto thing = Spawn(item, {-2, -4.6f});
        Carry(thing, Vec2(plate->GetWorldBoundCenter()) + Vec2(0, 0.3f));
        ASSERT_TRUE(HolderOf(thing));
        EXPECT_EQ(HolderOf(thing)->Name(), before ? "Ground" : dish->Name());
        EXPECT_TRUE(GameState::TouchPoint(thing->GetObject())) << "no finger reaches it";
        EXPECT_EQ(DrawnOver(thing), "") << "on " << HolderOf(thing)->Name();
    }

    // What a load puts back stays where it was, though one now stands before it that would hide it.
    const auto mantel = Named<QvPropsContainer>("Mantel");
    const auto clock = Spawn("home/mantel_clock", Vec2(mantel->GetTransform()->Position()) + Vec2(0, 0.6f));
    ASSERT_EQ(HolderOf(clock), mantel);
    Summon("bear_adult", {clock->GetTransform()->Position().x, -3.6f});
    std::vector<std::tuple<std::int64_t, std::int64_t, Vec3>> before;
    for (const Ref<QvPropsData>& item : QvScenePropsController::Instance()->GetAllProps()) {
        if (item && HolderOf(item))
            before.emplace_back(item->PropsID(), HolderOf(item)->ContainerID(), item->GetTransform()->LocalPosition());
    }
    Launch("FirstFloor");
    for (const auto& [id, holder, at] : before) {
        const auto item = QvScenePropsController::Instance()->GetProps(id);
        ASSERT_TRUE(item && HolderOf(item)) << id;
        EXPECT_EQ(HolderOf(item)->ContainerID(), holder) << item->Name();
        EXPECT_NEAR(Distance(item->GetTransform()->LocalPosition(), at), 0, 0.0001f) << item->Name();
    }
}

// Where such a thing goes, on the floor and on the furniture: beside the one that hides it, on the nearer side, or on
// the other where that one has no room or a second character hides it; in front of it when neither side will do, as
// far as its farthest picture needs and no further than the floor reaches; from furniture without room beside, down
// to the floor. One who sits or lies pushes nothing on the floor aside.
TEST_F(CharactersTest, AThingLetGoBehindACharacterGoesBesideOnTheNearerSideWithRoomOrElseInFront) {
    enum Where { Left, Right, InFront, Stays };
    // Beside is beside: the thing's edge this near the character's, give or take the arm that reached for it and
    // went back.
    constexpr float Beside = 0.4f;
    struct Stand {
        const char* who;
        Vec2 at;
        const char* seat = nullptr;
        bool off = false;  // Switched off where it stands.
    };
    enum Extra {
        None,
        /// The first character has a picture with nothing to draw yet.
        EmptyPicture,
        /// The thing carries the first character.
        Passenger,
        /// The thing is let go just clear of the first one's bound rectangle, over its tail.
        BeyondItsBound,
        /// The thing is let go just in front of the first one, nearer than its farthest picture lies deep.
        JustInFront,
        /// The first two are drawn over each other: beside means beside both.
        Overlapping,
        /// The thing is the kettle, let go on the lit hob: where it lands it does not steam.
        LitFire,
    };
    const struct {
        const char* what;
        std::vector<Stand> cast;  // The first is the one the thing is let go over.
        Vec2 over;                // Where, from its feet.
        const char* place;        // Where the thing ends.
        Where where;
        Extra extra = None;
    } cases[] = {
        {"floor, left of the middle", {{"fox_adult", {-20, -4.2f}}}, {-0.3f, 0.6f}, "Ground", Left},
        {"floor, right of the middle", {{"fox_adult", {-20, -4.2f}}}, {0.3f, 0.6f}, "Ground", Right},
        {"floor, another on the left",
         {{"fox_adult", {-20, -4.2f}}, {"cat_kid", {-22.6f, -4.2f}}},
         {-0.3f, 0.6f},
         "Ground",
         Right},
        {"floor's end, another on the right",
         {{"fox_adult", {-25.8f, -4.2f}}, {"cat_kid", {-23.2f, -4.2f}}},
         {-0.3f, 0.6f},
         "Ground",
         InFront},
        {"floor's near edge",
         {{"fox_adult", {-25.8f, -4.75f}}, {"cat_kid", {-23.2f, -4.75f}}},
         {-0.3f, 0.6f},
         "Ground",
         InFront},
        {"floor before a sitter and a sleeper",
         {{"cat_kid", {}, "Chair"}, {"fox_adult", {}, "Bed"}},
         {0, -0.9f},
         "Ground",
         Stays},
        {"counter, left of the middle", {{"fox_adult", {21, -3.6f}}}, {-0.3f, 2.8f}, "Counter", Left},
        {"counter's end", {{"fox_adult", {19.1f, -3.6f}}}, {-0.3f, 2.8f}, "Counter", Right},
        {"counter, another on the left",
         {{"fox_adult", {21, -3.6f}}, {"bear_adult", {18.8f, -3.6f}}},
         {-0.3f, 2.8f},
         "Counter",
         Right},
        {"table with no room beside", {{"fox_adult", {2, -3.6f}}}, {-0.3f, 2.8f}, "Ground", Left},
        {"lit hob with no room beside", {{"fox_adult", {10, -3.6f}}}, {-0.3f, 2.8f}, "Ground", Right, LitFire},
        {"floor, just in front", {{"fox_adult", {-20, -4.2f}}}, {-0.3f, -0.15f}, "Ground", Left, JustInFront},
        {"floor's end, two overlapping",
         {{"fox_adult", {-25.8f, -4.2f}}, {"cat_kid", {-24.6f, -4.2f}}},
         {-0.3f, 0.6f},
         "Ground",
         Right,
         Overlapping},
        {"floor, over the tail", {{"fox_adult", {-20, -4.2f}}}, {0, 0.5f}, "Ground", Right, BeyondItsBound},
        {"floor, over one switched off", {{"fox_adult", {-20, -4.2f}, nullptr, true}}, {0, 0.6f}, "Ground", Stays},
        {"floor, near one with an empty picture",
         {{"fox_adult", {-3, -4.2f}}},
         {2.2f, 0.6f},
         "Ground",
         Stays,
         EmptyPicture},
        {"floor, carrying its own passenger", {{"cat_kid", {-10, -4.2f}}}, {0, 0.6f}, "Ground", Stays, Passenger},
    };
    const float nearEdge = Named<QvPropsContainer>("Ground")
                               ->GetTransform()
                               ->ToWorld(Named<QvPropsContainer>("Ground")->ContainerPlaceRect().Min())
                               .y;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Ref<QvCharacterData>> cast;
        for (const Stand& stand : each.cast) {
            cast.push_back(Summon(stand.who, stand.seat ? Vec2(-14, -4.2f) : stand.at));
            if (stand.seat) {
                cast.back()->Grab(cast.back(), &UncheckedArgs);
                ASSERT_TRUE(Named<QvPropsContainer>(stand.seat)->ContainObject(cast.back()));
                game->Wait(1.5);
            }
        }
        const auto first = cast.front();
        Vec2 over = Vec2(first->GetTransform()->Position()) + each.over;
        const auto thing = Spawn(each.extra == LitFire ? "cookware/red_kettle" : "home/piggy_bank", over + Vec2(4, 0));
        if (each.extra == LitFire) Named<QvPropsContainerFire>("Hob")->SetOn();
        // Its picture lies deeper than the thing itself, as a thing's own depth may.
        const Ref<Transform> picture = thing->GetTransform()->Find("Picture");
        picture->SetLocalPosition({Vec2(picture->LocalPosition()), 0.3f});
        if (each.extra == BeyondItsBound) {
            const float bound = first->GetWorldBoundPoints()[1].x;
            ASSERT_GT(Drawn(first, true).second.x, bound + 0.1f) << "it reaches beyond its bound there";
            // Its picture's left edge just beyond that bound.
            const float pivot = thing->WorldPivot().x;
            over.x = bound + 0.05f + (pivot - Drawn(thing).first.x) + (thing->GetWorldBoundCenter().x - pivot);
        }
        if (each.extra == JustInFront) over.y += thing->GetWorldBoundCenter().y - thing->WorldPivot().y;
        if (each.extra == EmptyPicture) {
            // Away from it, at the world's origin.
            SceneObject::Create("Nothing", first->RenderRoot())
                ->AddComponent<SpriteRenderer>()
                ->GetTransform()
                ->SetPosition({0, 0, 0});
        }
        if (each.extra == Passenger) {
            first->GetTransform()->SetParent(thing->GetTransform());
            first->GetTransform()->SetLocalPosition({0.9f, 0, -0.05f});
        }
        for (std::size_t i = 0; i < each.cast.size(); ++i) {
            if (each.cast[i].off) cast[i]->GetObject()->SetActive(false);
        }
        Carry(thing, over);
        ASSERT_EQ(HolderOf(thing), Named<QvPropsContainer>(each.place)) << "it lies on " << HolderOf(thing)->Name();
        const auto [low, high] = Drawn(thing);
        auto [left, right] = Drawn(first, true);
        if (each.extra == Overlapping) {
            const auto [otherLeft, otherRight] = Drawn(cast[1], true);
            ASSERT_LT(otherLeft.x, right.x) << "they overlap";
            left.x = std::min(left.x, otherLeft.x);
            right.x = std::max(right.x, otherRight.x);
        }
        if (each.extra == LitFire) {
            EXPECT_FALSE(thing->GetComponentInChildren<ParticleSystem>()->IsPlaying()) << "it steams off the hob";
            Named<QvPropsContainerFire>("Hob")->SetOff();
        }
        const Vec2 at(thing->GetTransform()->Position());
        const QvPropsData::Corners edges = thing->GetWorldBoundPoints();
        switch (each.where) {
            case Left:
                EXPECT_LE(high.x, left.x);
                EXPECT_GT(edges[1].x, left.x - Beside);
                break;
            case Right:
                EXPECT_GE(low.x, right.x);
                EXPECT_LT(edges[0].x, right.x + Beside);
                break;
            case InFront:
                EXPECT_LT(at.y, first->GetTransform()->Position().y);
                EXPECT_GE(at.y, nearEdge - 0.001f) << "off the floor";
                break;
            case Stays:
                EXPECT_NEAR(thing->GetWorldBoundCenter().x, over.x, 0.05f);
                break;
        }
        if (at.y > nearEdge + 0.1f) {
            for (const Ref<QvCharacterData>& character : cast) {
                if (character->GetObject()->IsActiveInHierarchy() && each.extra != Passenger) {
                    EXPECT_FALSE(HiddenBehind(thing, character));
                }
            }
        }
        for (const Ref<QvCharacterData>& character : cast) {
            character->GetObject()->SetActive(true);
            if (each.extra == Passenger) character->GetTransform()->SetParent({});
            Summon(character->Name(), {-14, -4.2f});
        }
        if (const Ref<Transform> nothing = first->RenderRoot()->Find("Nothing")) DestroyNow(nothing->GetObject());
        QvScenePropsController::Instance()->DestroyProps(thing);
        game->Wait(0.5);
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

// The view can move under a finger that rests on a sleeper before it drags her: the finger is then no longer on her,
// and she is taken as she lies, not by a point of the world far from her.
TEST_F(CharactersTest, ASleeperTakenByAFingerThatTheViewHasMovedOffHerLandsInReach) {
    Launch("SecondFloor");
    const auto bear = Summon("bear_adult", {-12, -4});
    bear->Grab(bear, &UncheckedArgs);
    ASSERT_TRUE(Named<QvPropsContainer>("ChildrensRoom/Bunks/Upper")->ContainObject(bear));
    game->Wait(1.5);
    const Vec2 finger = Reach(bear->GetObject());
    game->Down(finger);
    game->Look(bear->GetTransform()->Position().x + 20);
    ASSERT_NE(GestureRouter::ObjectAt(Driver::Flip(finger)), bear->GetObject());
    game->Slide(finger + Vec2(40, 0), 0.3);
    game->Up();
    game->Wait(2.2);
    ASSERT_TRUE(HolderOf(bear)) << "she hangs at " << bear->GetTransform()->Position().x << ", "
                                << bear->GetTransform()->Position().y;
    game->Look(bear->GetTransform()->Position().x);
    EXPECT_TRUE(GameState::TouchPoint(bear->GetObject())) << "she is out of reach";
}

}  // namespace
}  // namespace dollhouse
