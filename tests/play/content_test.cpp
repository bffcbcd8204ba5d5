/*
 * Starts the real game and checks the shipped content against itself: templates and scenes load,
 * ids are not shared, recipes and outfits resolve, and whatever is put down on a floor is held by
 * something and stays within reach. The tests call Launch first and then read the live libraries
 * and components. Problems() takes what the log has gathered, so a call whose result is dropped
 * only marks the start of the stretch that the next call judges. Tests that go over the floors
 * take their names from Floors().
 */
#include <map>
#include <set>

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/scene/scene_manager.h"
#include "game/flow/scene_loader.h"
#include "game/quests/quest.h"
#include "tests/play/play_test.h"
#include "tests/support/project_dirs.h"
#include "tests/support/test_app.h"
#include "world/bonus/bonus_box.h"
#include "world/characters/dress_slot.h"
#include "world/containers/beds.h"
#include "world/containers/recipes.h"
#include "world/containers/seats.h"
#include "world/fixtures/static_props.h"
#include "world/registry/libraries.h"
#include "world/registry/scene_props_controller.h"
#include "world/registry/trans_scene_controller.h"
#include "world/saves/item_serializers.h"
#include "world/touch/movers.h"

namespace dollhouse {
namespace {

using testing::IsEmpty;

/// Checks what the shipped data can get wrong. Quest lists are checked with the quests.
class ContentTest : public PlayTest {
protected:
    // Runs before a test body can call Launch, so the listings hold shipped assets without the
    // test fixtures. The entry is matched by its exact string: if the directory were spelled
    // differently in the options, nothing would be erased and no error raised.
    ContentTest() { std::erase(options.assetDirs, SourceDir() + "/tests/fixtures"); }

    // Walks the Scenes values from Basement to Hypermarket_Floor_05, both included. A floor added
    // between them is tested without further work, while one added outside that range is not.
    // Every value in the range must have a scene name.
    static std::vector<std::string> Floors() {
        std::vector<std::string> names;
        for (int i = static_cast<int>(Scenes::Basement); i <= static_cast<int>(Scenes::Hypermarket_Floor_05); ++i)
            names.push_back(SceneName(static_cast<Scenes>(i)));
        return names;
    }

    // Returns the text of each log line above Info, leaving out the bonus box's steps. These are
    // matched as whole lines, so "Add1" is dropped while "Add1 failed" would still be reported.
    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        // The bonus box names its steps at error level whenever it is used, as when its lid is put back at a start.
        const std::set<std::string> boxSteps{"Add", "Add1", "PickUpObject"};
        for (const LogLine& line : game->TakeLog()) {
            if (line.level != LogLevel::Info && !boxSteps.contains(line.text)) problems.push_back(line.text);
        }
        return problems;
    }
};

TEST_F(ContentTest, EverySceneAndTemplateLoads) {
    Launch("FirstFloor");
    // Drops what the launch itself logged, so that the check after the loop judges the template
    // loads alone.
    Problems();
    for (const std::string& name : Templates::List("")) {
        // The parts of a floor refer to one another, so they load only with it.
        const bool part = name.starts_with("floor/") || name.starts_with("panel/") || name.starts_with("quests/") ||
                          name == "rooms/open_sky";
        // There are no arguments to give here, so templates that need them are passed over along
        // with the parts.
        if (part || Templates::NeedsArguments(name)) continue;
        EXPECT_NO_THROW(Templates::Load(name)) << name;
    }
    // Catches templates that load without throwing but log a warning or an error. It comes before
    // the scenes are loaded, so those are tested here for exceptions only.
    EXPECT_THAT(Problems(), IsEmpty());
    for (const std::string& scene : Resources::List("scenes", ".json"))
        EXPECT_NO_THROW(SceneManager::LoadNow(scene)) << scene;
}

TEST_F(ContentTest, EveryTypeHasItsOwnIdAndThereIsPlentyOfEverything) {
    Launch("FirstFloor");
    // One map serves both kinds, so an item may not share a type id with a character either.
    std::map<std::int64_t, std::string> names;
    for (const char* kind : {"items", "characters"}) {
        for (const std::string& name : Templates::List(kind)) {
            const std::int64_t type = Templates::Load<QvPropsData>(name)->PropsTypeID();
            // The insert fails when the id is taken, and the message then names the first holder.
            // A zero id fails before the insert, so its message ends with an empty name.
            EXPECT_TRUE(type != 0 && names.emplace(type, name).second) << name << " has the id of " << names[type];
        }
    }
    for (const std::string& name : Templates::List("characters")) {
        const auto character = Templates::Load<QvCharacterData>(name);
        EXPECT_EQ(QvCharactersLibrary::Instance()->GetCharacterTemplate(character->PropsTypeID()), character) << name;
    }
    // These are lower limits, not exact counts: adding content needs no change here, while losing
    // a whole folder fails.
    const std::map<std::string, std::size_t> atLeast{{"items", 300},     {"characters", 12},      {"items/outfits", 16},
                                                     {"items/caps", 10}, {"items/spectacles", 4}, {"items/masks", 5}};
    for (const auto& [kind, count] : atLeast) EXPECT_GE(Templates::List(kind).size(), count) << kind;
}

TEST_F(ContentTest, EveryRecipeCanBeCooked) {
    Launch("FirstFloor");
    const auto book = QvPropsCombinerLibrary::Instance();
    // Without this, an empty book would pass, since the loop below would check nothing.
    EXPECT_GE(book->Recipes().size(), 30u);
    for (const QvRecipe& recipe : book->Recipes()) {
        SCOPED_TRACE(recipe.Total->Name());
        EXPECT_TRUE(QvPropsLibrary::Instance()->GetPropsTemplate(recipe.Total->PropsTypeID()));
        // Two recipes with the same pair but different results cannot both pass, because the
        // lookup gives one answer for a pair.
        EXPECT_EQ(book->GetCombinePropsTypeID(recipe.First->PropsTypeID(), recipe.Second->PropsTypeID()),
                  recipe.Total->PropsTypeID());
        for (const auto& ingredient : {recipe.First, recipe.Second})
            EXPECT_TRUE(ingredient->GetComponent<QvPropsCombinedContainer>()) << ingredient->Name();
    }
}

TEST_F(ContentTest, EveryOutfitFitsBothSizesOfBody) {
    Launch("FirstFloor");
    for (const char* wardrobe : {"base/wardrobe_adult", "base/wardrobe_kid"}) {
        for (const std::string& name : Templates::List("items/outfits")) {
            const QvCharacterClothPack* pack = Templates::Load<QvCharacterClothCollection>(wardrobe)->GetClothPack(
                Templates::Load<QvPropsDataOverdress>(name)->ClothName());
            // The pack is tested first, so a wardrobe that lacks the cloth name fails here like
            // one that lacks a single body part.
            EXPECT_TRUE(pack && pack->Torso && pack->HandNormal && pack->HandBend && pack->LegNormal && pack->LegBend)
                << name << " in " << wardrobe;
        }
    }
}

TEST_F(ContentTest, EveryFloorStartsCleanlyWithItsOwnIdsAndPlentyToPickUp) {
    Launch("FirstFloor");
    game->Wait(5);  // Until the advertising service exists, leaving a floor logs an error.
    for (const std::string& floor : Floors()) {
        SCOPED_TRACE(floor);
        // Empties the log before the move. What is logged while leaving the previous floor
        // therefore counts, and is reported under the name of the floor being entered.
        Problems();
        game->Go(floor);
        game->Wait(2);
        EXPECT_THAT(Problems(), IsEmpty());

        std::map<std::int64_t, std::string> owners;
        const auto claim = [&](std::int64_t id, Ref<Component> owner) {
            const std::string path = owner->GetObject()->Path();
            EXPECT_TRUE(owners.emplace(id, path).second) << path << " has the id of " << owners[id];
        };
        for (const auto& thing : FindComponents<QvPropsData>(Search::IncludeInactive)) {
            if (thing->PropsID() != 0) claim(thing->PropsID(), thing);
        }
        // Things and fixtures are numbered apart: a thing and a fixture may both have id 12, but
        // two fixtures may not.
        owners.clear();
        for (const auto& fixture : FindComponents<QvStaticPropsBase>(Search::IncludeInactive)) {
            if (fixture->PropsID() != 0) claim(fixture->PropsID(), fixture);
        }

        // A travelling container that the floor does not list would lose what is put in it.
        EXPECT_THAT(QvTrasnScenePropsController::Instance()->GetContainers(),
                    testing::UnorderedElementsAreArray(FindComponents<QvPropsTransSceneContainer>()));

        const auto loose = [](const GameState::Item& item) { return !item.character && item.container >= 10000; };
        EXPECT_GE(std::ranges::count_if(GameState::Read().items, loose), 40);
    }
}

TEST_F(ContentTest, EveryFreeSeatAndBedTakesACharacter) {
    for (const std::string& floor : Floors()) {
        Launch(floor);
        // Or one set down beside a seat might start a quest.
        for (const auto& spot : FindComponents<Quest>()) spot->GetObject()->SetActive(false);
        for (const auto& seat : FindComponents<QvPropsContainer>()) {
            if (!seat.Is<QvBedBase>() && !seat.Is<QvPropsContainerChair>()) continue;
            // Only a character makes a place taken; a seat with just an item on it is still tried.
            if (std::ranges::any_of(seat->GetAllContainedProps(), &Ref<QvPropsData>::Is<QvCharacterData>)) continue;
            const Vec2 place = seat->GetTransform()->ToWorld(seat->ContainerPlaceRect().Center());
            // The kid appears 3 units nearer the middle of the floor than the seat, whichever side
            // that is on: a seat at x 10 gives 7, one at -10 gives -7.
            const auto kid = Summon("rabbit_kid", {place.x - std::copysign(3.0f, place.x), -4.8f});
            Carry(kid, place + Vec2(0, 1.1f));
            EXPECT_EQ(HolderOf(kid)->GetObject()->Path(), seat->GetObject()->Path()) << floor;
        }
    }
}

TEST_F(ContentTest, NothingFallsWhereNoFingerReachesIt) {
    for (const std::string& floor : Floors()) {
        Launch(floor);
        // What hides behind something that can be moved is not lost.
        QvScenePropsController::Instance()->Clear();
        for (const auto& character : FindComponents<QvCharacterData>()) character->GetObject()->SetActive(false);
        const auto ball = Spawn("sport/tennis_ball", {0, -4});
        // With 108 columns and 15 rows, the ball is dropped 1620 times on each floor.
        for (float x = -26.8f; x < 27; x += 0.5f) {
            game->Look(x);
            for (float y = -5; y < 5; y += 0.7f) {
                // The ball's own handlers are called directly, with the position set between them,
                // so it can be let go at points no finger could reach.
                ball->Grab(ball, &UncheckedArgs);
                ball->GetTransform()->SetPosition({x, y, PropsMoveTController::GrabZ});
                ball->Release(ball, &EmptyArgs);
                SettleProps();
                ball->EnableDetector();
                const auto holder = HolderOf(ball);
                // Stops the test at the first drop that nothing holds, because the lines below use
                // the holder.
                ASSERT_TRUE(holder) << floor << " at " << x << ", " << y;
                // The bonus box gives its things back through its panel.
                if (holder.Is<QvPropsContainerBonusBox>()) continue;
                const auto seen = GameState::FreePoint(Vec2(ball->GetWorldBoundCenter()));
                EXPECT_TRUE(seen && GameState::TouchPoint(ball->GetObject()))
                    << floor << " at " << x << ", " << y << ": " << holder->GetObject()->Path();
            }
        }
    }
}

}  // namespace
}  // namespace dollhouse
