/*
 * Plays the quests of a floor from end to end: a character is put on a spot, three items are
 * looked for in turn, and a bonus is earned that waits in the character panel. Tests act through
 * named controls and touches, and read the outcome from GameState, the saved preferences and the
 * bonus files. Launch starts the floor afresh and Visit changes floors within one run; saved
 * quests have to come through both. Further tests cover the panel, the dialog buttons, the bonus
 * box and the reset. Waits matter, since a quest returns a second after its floor.
 */
#include <map>
#include <set>
#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/device/date_time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/services/localization/localization_manager.h"
#include "game/panel/character_panel.h"
#include "game/panel/character_slots.h"
#include "game/quests/bonus_panel.h"
#include "game/quests/dialog_handler.h"
#include "game/quests/quest.h"
#include "game/quests/quest_panel.h"
#include "game/quests/quest_reset.h"
#include "tests/play/play_test.h"
#include "world/bonus/bonus_box.h"
#include "world/bonus/bonus_files.h"
#include "world/bonus/bonus_row.h"
#include "world/characters/hands.h"
#include "world/props/food.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* Floor = "TestQuests";
// These numbers and the names given to Summon mean the same characters: 110 is the one summoned as
// "fox_kid". A change to one needs the other.
constexpr std::int64_t FoxKid = 110;
constexpr std::int64_t RabbitKid = 130;
constexpr std::int64_t CatKid = 150;

class QuestTest : public PlayTest {
protected:
    // x grows before it is used, so the four things lie at 14, 16, 18 and 20, all to the right of
    // 10, which the camera checks rely on. A quest takes three, so one is left over: too few for a
    // second quest.
    void SetUp() override {
        Launch(Floor);
        for (float x = 12; const char* item : {"dishes/teapot", "toys/beach_ball", "home/piggy_bank", "study/camera"})
            Spawn(item, {x += 2, -4});
    }

    // Reads the state afresh at each call, so a result is a snapshot. An index with no spot
    // throws.
    static GameState::QuestSpot Spot(int index = 0) { return GameState::Read().quests.at(index); }
    // Makes the character if it does not exist yet, so asking for one can add it to the scene.
    static Ref<QvCharacterData> Character(std::int64_t id) {
        return QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(id);
    }
    static Ref<QvCharacterPanelController> Panel() { return FindComponent<QvCharacterPanelController>(); }
    // What lies in the bonus row now; the file that remembers it is read separately with Listed,
    // so the tests can check that the two agree.
    static std::vector<Ref<QvPropsData>> Waiting() { return Panel()->BonusRow()->GetAllContainedProps(); }
    static std::vector<std::int64_t> Listed(const std::string& path) { return BonusFiles::Read(path).value(); }

    void OpenPanel() {
        TapControl("character-panel");
        game->Wait(1);
    }

    /// Drags something out of the open panel, which closes under the finger, and lets it go at a pixel.
    void TakeOut(Ref<QvPropsData> thing, Vec2 to) {
        // A thing that cannot be touched lies on another page. The panel is turned towards it,
        // left if it is left of the camera, twice at the most. If it still cannot be touched,
        // value() below throws.
        for (int tries = 0; tries < 2 && !GameState::TouchPoint(thing->GetObject()); ++tries) {
            TapControl(thing->GetTransform()->Position().x < Camera::Main()->GetTransform()->Position().x
                           ? "panel-left"
                           : "panel-right");
            game->Wait(1.5);
        }
        game->Drag(GameState::TouchPoint(thing->GetObject()).value(), to, 1.2);
        game->Wait(2);
    }

    void PutOnSpot(std::int64_t character, int spot = 0) {
        game->Look(0);
        // Taken before the panel opens, while the spot is in view; screen is empty otherwise and
        // value() throws. The release point is then known before the panel is in the way.
        const Vec2 at = Spot(spot).screen.value();
        OpenPanel();
        TakeOut(Character(character), at);
        game->Wait(1.5);
    }

    void StartQuest() {
        PutOnSpot(FoxKid);
        TapControl("start-quest");
        game->Wait(1);
    }

    // Taps the first thing found of that type. With none, it records a fatal failure, which ends
    // this helper but not the test that called it.
    void TapType(std::int64_t type) {
        for (const Ref<QvPropsData>& item : QvScenePropsController::Instance()->GetAllProps()) {
            if (item->PropsTypeID() == type) return game->Tap(Reach(item->GetObject()));
        }
        FAIL() << "nothing of type " << type;
    }

    void FindNext() {
        // Nothing is wanted for a while after a find, so the next item is waited for, up to 11
        // seconds. The tap must then clear it at once, which is how a find shows here.
        ASSERT_TRUE(game->WaitUntil([] { return Spot().wanted.has_value(); }, 11));
        TapType(*Spot().wanted);
        ASSERT_FALSE(Spot().wanted);
    }

    // The wait is longer than the second a quest needs to come back after its floor has loaded.
    void Visit(const char* scene) {
        game->Go(scene);
        game->Wait(1.5);
    }
};

TEST_F(QuestTest, IsPlayedFromTheSpotToTheBonusInTheRoom) {
    PutOnSpot(FoxKid);
    ASSERT_EQ(Spot().state, "running");
    const QuestItemList items = FindComponent<Quest>()->Items();
    ASSERT_THAT(items, SizeIs(3));
    for (int i = 0; i < 3; ++i) {
        // Plates count from 1 and items from 0, so Plate1 shows items[0]. The start card must show
        // the items in the order in which they will be asked for.
        const auto shown = SceneObject::Find("Floor/Quests/Screens/StartCard/Plate" + std::to_string(i + 1) + "/Item");
        EXPECT_EQ(shown->GetComponent<Image>()->GetSprite(), GetPropSpriteOnID(items[i]->id));
    }
    TapControl("start-quest");
    game->Wait(1);
    // A character bound to a quest cannot be taken up, and is free again once the quest is over.
    EXPECT_FALSE(Character(FoxKid)->IsDetectable());

    // The second item is tapped too early on purpose: the first must still be the one wanted.
    TapType(items[1]->id);
    EXPECT_EQ(Spot().wanted, items[0]->id);
    FindNext();
    // The find happened at the items, beyond x 10. After the very first one the view goes back to
    // the spot by itself; after later ones it stays where the child is.
    EXPECT_GT(Camera::Main()->GetTransform()->Position().x, 10);
    game->Wait(5);
    EXPECT_NEAR(Camera::Main()->GetTransform()->Position().x, Spot().world.x, 1) << "the very first find pans";
    // Tapped again after the first find but before it is asked for, which must not count as found.
    TapType(items[1]->id);
    EXPECT_FALSE(items[1]->isComplete) << "it is still locked";
    FindNext();
    game->Wait(5);
    EXPECT_GT(Camera::Main()->GetTransform()->Position().x, 10) << "later finds do not";
    FindNext();
    game->Wait(2);
    TapControl("complete-quest");
    const auto burst = SceneObject::Find("Floor/Quests/Screens/Burst")->GetComponent<SkeletonGraphic>();
    EXPECT_TRUE(burst->IsPlaying());
    game->Wait(2);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(Spot().state, "closed");
    EXPECT_TRUE(Character(FoxKid)->IsDetectable());

    ASSERT_THAT(Waiting(), SizeIs(1));
    const Ref<QvPropsData> bonus = Waiting().front();
    // The bonus is written to the waiting file as soon as it is earned, and leaves the file when
    // the child takes it out of the panel.
    EXPECT_THAT(Listed(BonusFiles::WaitingPath()), ElementsAre(bonus->PropsTypeID()));
    OpenPanel();
    TapControl("bonus-page");
    game->Wait(0.5);
    TakeOut(bonus, {500, 560});
    EXPECT_EQ(HolderOf(bonus)->Name(), "Ground");
    EXPECT_THAT(Listed(BonusFiles::WaitingPath()), IsEmpty());

    // The spot stays closed for a minute after the quest. The steps above have used about 7
    // seconds, so this check comes at about 52 and the next one at about 67, on either side of 60.
    game->Wait(45);
    EXPECT_EQ(Spot().state, "closed");
    game->Wait(15);
    EXPECT_EQ(Spot().state, "open");
}

// Runs each test twice: with true the floor is launched again, with false the player goes to
// another floor and back. Both must leave a quest as it was.
class InterruptedQuestTest : public QuestTest, public testing::WithParamInterface<bool> {
protected:
    void Interrupt() {
        if (GetParam()) return Launch(Floor);
        Visit("TestFloor");
        Visit(Floor);
    }
};

TEST_P(InterruptedQuestTest, GoesOnAfterEveryStepAndPaysOnce) {
    // Neither start-quest nor complete-quest is pressed in this test. An interruption with a card
    // open must carry the quest past it, both at the start and at the reward.
    PutOnSpot(FoxKid);
    const auto first = Spot().wanted;
    Interrupt();
    EXPECT_EQ(Spot().wanted, first);
    EXPECT_FALSE(Character(FoxKid)->IsDetectable());
    for (int found = 0; found < 3; ++found) {
        ASSERT_TRUE(game->WaitUntil([] { return Spot().wanted.has_value(); }, 11));
        // Interrupted once while an item is wanted and once straight after it was found, so both
        // kinds of saved state are read back for all three items.
        Interrupt();
        FindNext();
        Interrupt();
    }
    Interrupt();
    EXPECT_EQ(Spot().state, "closed");
    EXPECT_TRUE(Character(FoxKid)->IsDetectable());
    ASSERT_THAT(Waiting(), SizeIs(1));
    // Coming back after the reward must not pay again. A second payment would show as another
    // thing of that name in the scene or as another line in either file.
    EXPECT_THAT(ItemsNamed(Waiting().front()->Name()), SizeIs(1));
    EXPECT_THAT(Listed(BonusFiles::WaitingPath()), SizeIs(1));
    EXPECT_THAT(Listed(BonusFiles::EarnedPath()), SizeIs(1));
}

// Only a child's own release fills a spot: the one that puts a character back where it stood when its floor loads
// does not, whether the floor comes again by a visit or at a launch.
TEST_P(InterruptedQuestTest, ACharacterStandingOnTheSpotSinceTheFloorLoadedDoesNotFillIt) {
    // Writes the time at which spot 16 was closed, counted back from now, so the test need not
    // wait out the minute.
    const auto ago = [](int seconds) {
        Prefs::SetString("Quest16", DateTime::From(Clock::Now() - std::chrono::seconds(seconds)).ToString());
    };
    // Closing the spot now lets the fox be put on it without starting a quest. It then stands
    // there when the floor loads again.
    ago(0);
    Launch(Floor);
    Summon("fox_kid", Vec2(Spot().world));
    game->Wait(3);
    ASSERT_EQ(Spot().state, "closed");
    // Two minutes ago is past the closed minute, so the spot is open at the next load with the fox
    // already on it.
    ago(120);
    for (int again = 0; again < 2; ++again) {
        Interrupt();
        game->Wait(3);
        EXPECT_EQ(Spot().state, "open") << again;
        EXPECT_TRUE(Character(FoxKid)->IsDetectable()) << again;
    }
    // No quest may have been saved either, or one would appear at a later load.
    EXPECT_FALSE(Prefs::Has("IsQuest16"));

    // Taken up and let go there again by the child, it fills the spot.
    const Vec2 at = Spot().screen.value();
    game->Drag(Reach(Character(FoxKid)->GetObject()), at + Vec2(0, -40), 0.6);
    game->Wait(3);
    EXPECT_EQ(Spot().state, "running");
}

// The flag becomes a word in the test's name, so a failure tells which kind of interruption caused
// it.
INSTANTIATE_TEST_SUITE_P(By, InterruptedQuestTest, testing::Bool(),
                         [](const auto& each) { return each.param ? "Restart" : "Visit"; });

TEST_F(QuestTest, WithTooFewFreeItemsNoQuestStartsAndABoundCharacterIsOnNoOtherFloor) {
    // The fox's quest binds three of the four things. One is left, and a quest needs three, so the
    // rabbit's spot stays open and the rabbit stays free.
    StartQuest();
    PutOnSpot(RabbitKid, 1);
    EXPECT_EQ(Spot(1).state, "open");
    EXPECT_TRUE(Character(RabbitKid)->IsDetectable());

    Visit("TestFloor");
    // On the other floor the bound fox is not shown. The free rabbit is the contrast, which shows
    // that it is the quest that keeps the fox away.
    EXPECT_FALSE(Character(FoxKid)->GetObject()->IsActiveInHierarchy());
    EXPECT_TRUE(Character(RabbitKid)->GetObject()->IsActiveInHierarchy());
}

TEST_F(QuestTest, ACharacterOnAQuestStartsNoOtherEvenBeforeItsQuestIsBack) {
    // Enough items for two quests at once.
    folder.Write("assets/settings/quests/TestQuests.json", R"(["items/dishes/teapot", "items/toys/beach_ball",
        "items/home/piggy_bank", "items/study/camera", "items/home/telephone", "items/home/parcel", "items/home/vase_of_tulips"])");
    // The list is read at launch, so the floor starts again after the file is written. Its seven
    // items cover two quests of three. A refusal below is then due to the character, not to a lack
    // of items.
    Launch(Floor);
    StartQuest();
    ASSERT_EQ(Spot(0).state, "running");

    // A quest comes back a second after its floor: until then, should the fox come to the other spot, it starts nothing
    // there. (No finger takes it; it is let go there as a drop would leave it.)
    Launch(Floor);
    // No wait after Launch: the fox arrives at the second spot before its own quest has been
    // restored.
    Summon("fox_kid", Vec2(Spot(1).world) + Vec2(0, 0.5f));
    game->Wait(3);
    EXPECT_EQ(Spot(0).state, "running");
    EXPECT_EQ(Spot(1).state, "open");
    // The fox must be listed as bound once, not once for each spot.
    EXPECT_THAT(QuestStore::Characters.Read(), ElementsAre(FoxKid));
}

TEST_F(QuestTest, CanBeGivenUpWhileTheGuideRuns) {
    StartQuest();
    FindNext();
    TapControl("edit-quests");
    game->Wait(0.6);
    TapControl("remove-quest");
    game->Wait(6);
    // Giving up closes the spot and frees the character as finishing does, but no bonus is paid.
    EXPECT_EQ(Spot().state, "closed");
    EXPECT_TRUE(Character(FoxKid)->IsDetectable());
    EXPECT_THAT(Waiting(), IsEmpty());

    // Text that is no date counts as no closing time, so the spot opens at the next step instead
    // of staying closed for good.
    Prefs::SetString("Quest16", "the first of June");
    game->Step();
    EXPECT_EQ(Spot().state, "open");
}

TEST_F(QuestTest, OneOfTwoIsGivenUpInRemoveModeWhichTheNextPressOpensAgain) {
    Launch("FirstFloor");
    for (const auto& [spot, character] : {std::pair{0, "fox_kid"}, {1, "rabbit_kid"}}) {
        Summon(character, Vec2(Spot(spot).world));
        ASSERT_EQ(Spot(spot).state, "running") << character;
        TapControl("start-quest");
        game->Wait(1);
    }
    const auto panel = FindComponent<QuestPanelHandler>()->FindQbjectsPanel()->GetTransform();
    // Waits for the panel to settle, then checks one of its two looks: small at Rest, or enlarged
    // at Centre with a remove button for each quest. The edit and keep buttons take turns: edit
    // shows when nothing can be removed, keep when something can.
    const auto expectPanel = [&](const char* at, float scale, int removable) {
        game->Wait(1);
        EXPECT_NEAR(panel->Position().y, SceneObject::Find(at)->GetTransform()->Position().y, 0.01f) << at;
        EXPECT_EQ(panel->LocalScale(), Vec2(scale)) << at;
        EXPECT_EQ(std::ranges::count(EventSystem::Controls(), "remove-quest", &UiControl::name), removable) << at;
        EXPECT_EQ(Control("edit-quests").has_value(), removable == 0) << at;
        EXPECT_EQ(Control("keep-quests").has_value(), removable > 0) << at;
    };
    constexpr const char* Rest = "Floor/Quests/Screens/Safe/Rest";
    constexpr const char* Centre = "Floor/Quests/Screens/Centre";
    expectPanel(Rest, 1, 0);
    TapControl("edit-quests");
    expectPanel(Centre, 2.3f, 2);

    TapControl("remove-quest");
    game->Wait(5);
    // Both remove buttons have the same name, so either quest may be the one that goes. What
    // counts is that one closes and the other runs on.
    EXPECT_THAT((std::vector{Spot(0).state, Spot(1).state}), testing::UnorderedElementsAre("closed", "running"));
    expectPanel(Rest, 1, 0);
    TapControl("edit-quests");
    // The press opens the remove mode again rather than leaving it half shut from last time, now
    // with one quest to remove.
    expectPanel(Centre, 2.3f, 1);
    TapControl("keep-quests");
    expectPanel(Rest, 1, 0);
}

TEST_F(QuestTest, OneThatCannotBeRestoredFreesItsSpotItemsAndCharacter) {
    // Losing either one of these two saved values is enough to make the quest impossible to
    // restore. The second round needs the spot that the first one set free.
    for (const char* lost : {"StateOfQuest161", "CharacterData16"}) {
        SCOPED_TRACE(lost);
        Summon("fox_kid", {-4, -4.2f});
        ASSERT_TRUE(game->WaitUntil([] { return Spot().state == "running"; }));
        Visit("TestFloor");
        Prefs::Delete(lost);
        Visit(Floor);
        // Open, not closed: a quest dropped this way does not make the child wait the minute.
        EXPECT_EQ(Spot().state, "open");
        EXPECT_TRUE(Character(FoxKid)->IsDetectable());
        // Bindings left behind here would keep the items and the fox out of later quests.
        EXPECT_THAT(QuestStore::Items.Read(), IsEmpty());
        EXPECT_THAT(QuestStore::Characters.Read(), IsEmpty());
    }
}

TEST_F(QuestTest, TheResetForgetsQuestsAndReturnsEarnedBonuses) {
    StartQuest();
    Visit("TestFloor");
    // The first reset finds no list of earned bonuses. It must leave the waiting list alone rather
    // than overwrite it with nothing, yet still delete the quest keys.
    Files::Replace(BonusFiles::WaitingPath(), "4003;");
    Files::Remove(BonusFiles::EarnedPath());
    FindComponent<ClearQuestDatabase>()->ClearDataBase();
    EXPECT_EQ(Files::Read(BonusFiles::WaitingPath()), "4003;") << "the earned ones could not be read";
    for (const char* key : {"IsQuest16", "StateOfQuest162", "Quest16", "ItemOfQuest2", "CharacterCompletesAQuest0"})
        EXPECT_FALSE(Prefs::Has(key)) << key;

    // Mixed line ends and a line that is no number. The reset makes these the waiting bonuses in
    // place of 4003, with "abc" read as 0. No template has the id 0, so two things appear in the
    // row.
    Files::Replace(BonusFiles::EarnedPath(), "4001;\r\nabc;\n4002;\n");
    FindComponent<ClearQuestDatabase>()->ClearDataBase();
    game->Go(Floor);
    Launch(Floor);
    EXPECT_EQ(Spot().state, "open");
    EXPECT_THAT(Waiting(), SizeIs(2)) << "the id without a template is skipped";
    // The 0 is still in the file after two loads, so filling the row from the list did not write
    // it back.
    EXPECT_EQ(Files::Read(BonusFiles::WaitingPath()), "4001;\n0;\n4002;") << "a rebuild does not write";
}

TEST_F(QuestTest, ThePanelCarriesACharacterAndItsCapToAnotherFloor) {
    const auto fox = Summon("fox_kid", {-8, -4.2f});
    const auto cap = Spawn("caps/cap_crown", {-11, -4});
    Carry(cap, Vec2(fox->GetTransform()->Position()) + Vec2(0, 2.6f));
    // Remembered so that the check after the change of floor can tell that the cap is on the same
    // head, and not merely on some head.
    const std::int64_t head = HolderOf(cap)->ContainerID();
    ASSERT_TRUE(cap->GetTransform()->IsChildOf(fox->GetTransform()));

    game->Look(-8);
    OpenPanel();
    // Takes the fox by its body, one unit above its position, so the touch does not land on the
    // cap, and drops it into the open panel.
    game->Drag(Driver::WorldToScreen(Vec2(fox->GetTransform()->Position()) + Vec2(0, 1)), {640, 620});
    game->Wait(1.5);
    ASSERT_TRUE(fox->isContainer);

    Visit("TestFloor");
    EXPECT_FALSE(Logged("QvCharactersMain.qv1: the")) << "the panel is a place to stand in";
    OpenPanel();
    TakeOut(Character(FoxKid), {640, 560});
    EXPECT_FALSE(Panel()->IsActiveCharacterPanel());
    EXPECT_EQ(Character(FoxKid)->StandOnSceneName(), "TestFloor");
    EXPECT_EQ(HolderOf(ItemsNamed("cap_crown").at(0))->ContainerID(), head);
    Visit(Floor);
    // The fox was left standing on TestFloor. Back here it is found in the panel, not on the
    // ground.
    EXPECT_TRUE(Character(FoxKid)->isContainer);
}

TEST_F(QuestTest, ACarriedChildGetsItsOwnPlaceInThePanel) {
    const auto parent = Summon("fox_adult", {-8, -4.2f});
    const auto child = Summon("fox_kid", {-12, -4.2f});
    // The child is put in the adult's hand by code, so the drag that follows takes hold of the
    // adult alone.
    child->Grab(child, &UncheckedArgs);
    ASSERT_TRUE(parent->GetComponentInChildren<QvPropsContainerCharacterHand>()->ContainObject(child));
    game->Look(-8);
    OpenPanel();
    game->Drag(GameState::TouchPoint(parent->GetObject()).value(), {640, 620});
    game->Wait(1.5);
    EXPECT_TRUE(Panel()->IsActiveCharacterPanel());
    // Had the child stayed in the hand, it would share the adult's place in the panel. The
    // relaunch checks that its own place was saved too.
    EXPECT_FALSE(child->GetTransform()->IsChildOf(parent->GetTransform()));

    Launch(Floor);
    EXPECT_TRUE(Character(FoxKid)->isContainer);
}

TEST_F(QuestTest, ASpotTakesACharacterThatArrivesWhileThePanelCloses) {
    game->Look(Spot().world.x);
    OpenPanel();
    const Vec2 above = Driver::WorldToScreen(Vec2(Spot().world) + Vec2(0, 1.5f));
    // A tenth of a second gets the cat to the spot before the panel has finished closing. The spot
    // must still notice it.
    game->Drag(GameState::TouchPoint(Character(CatKid)->GetObject()).value(), above, 0.1);
    game->Wait(3);
    EXPECT_EQ(Spot().state, "running");
}

TEST_F(QuestTest, ThePanelOffersOnlyArrowsThatLeadSomewhere) {
    OpenPanel();
    // One press reaches the left end, where the arrow that way goes. The bonus page is the other
    // end and has none to the right.
    TapControl("panel-left");
    game->Wait(0.5);
    EXPECT_FALSE(Control("panel-left"));
    EXPECT_TRUE(Control("panel-right"));
    TapControl("bonus-page");
    game->Wait(0.5);
    EXPECT_FALSE(Control("panel-right"));
}

TEST_F(QuestTest, ACharacterIsNotLostInTheBonusRow) {
    const auto fox = Summon("fox_kid", {-8, -4.2f});
    OpenPanel();
    TapControl("bonus-page");
    // The row says yes to a character but does not keep it: none is waiting there, and after a
    // restart the fox is in the panel.
    EXPECT_TRUE(Panel()->BonusRow()->ContainObject(fox));
    EXPECT_THAT(Waiting(), IsEmpty());
    Launch(Floor);
    EXPECT_TRUE(Character(FoxKid)->isContainer);
}

TEST_F(QuestTest, TappingACharacterOpensItsFiveClips) {
    const auto fox = Summon("fox_kid", {-8, -4.2f});
    game->Tap(Reach(fox->GetObject()));
    const auto voice = FindComponent<DialogHandler>()->GetComponent<AudioSource>();
    std::vector<std::string> heard;
    for (int button = 1; button <= 5; ++button) {
        TapControl("dialog-" + std::to_string(button));
        EXPECT_TRUE(voice->IsPlaying());
        // The folder is cut off, leaving the bare clip name. The order of the clips is left open,
        // but the five buttons must play five different ones.
        heard.push_back(ReplaceAll(voice->Clip()->Path(), "voices/fox_kid/", ""));
    }
    EXPECT_THAT(heard, testing::UnorderedElementsAre("hello", "question", "laugh", "sad", "wow"));
    // A second tap on the same character closes the dialog.
    game->Tap(Reach(fox->GetObject()));
    EXPECT_FALSE(Control("dialog-1"));
}

// A character bound to a running quest cannot be taken off the spot by any part of it: a drag that starts on it moves
// the view instead, from its head down to its feet and hands.
TEST_F(QuestTest, ACharacterOnARunningQuestStaysOnTheSpotWhereverADragStarts) {
    StartQuest();
    const auto fox = Character(FoxKid);
    const Vec3 place = fox->GetTransform()->Position();
    // Four corners come back; the low and high ones are opposite each other and are enough to
    // place a point anywhere in the box.
    const auto [low, right, left, high] = fox->GetWorldBoundPoints();
    // Six heights by five positions across make thirty drags. A point is a share of the box: 0.5
    // across and 0.5 up is its centre, 0.03 up is at the feet.
    for (const float up : {0.95f, 0.75f, 0.5f, 0.3f, 0.12f, 0.03f}) {
        for (const float across : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            SCOPED_TRACE(testing::Message() << across << " across, " << up << " up");
            // The last drag has moved the view, so it is set back before the next point on the
            // screen is worked out.
            game->Look(place.x);
            const Vec2 from = Driver::WorldToScreen(Vec2(low) + (Vec2(high) - Vec2(low)) * Vec2(across, up));
            const float view = Camera::Main()->GetTransform()->Position().x;
            game->Drag(from, from + Vec2(250, -150), 0.4);
            game->Wait(1.5);
            ASSERT_LT(Distance(fox->GetTransform()->Position(), place), 0.01f) << "it was taken";
            // If the view stayed still as well, the drag would have been swallowed and the first
            // check would pass for the wrong reason.
            EXPECT_NE(Camera::Main()->GetTransform()->Position().x, view) << "the view did not move";
        }
    }
    EXPECT_EQ(Spot().state, "running");
}

// Whatever the window's shape and wherever the row has been scrolled to, the row's arrows cover no character in it.
TEST_F(QuestTest, ThePanelsArrowsCoverNoCharacterAtAnySize) {
    // Compares the rectangle of each arrow now shown with the drawn bounds of each picture of the
    // characters in the panel, all in pixels on the screen.
    const auto expectClear = [] {
        for (const char* arrow : {"panel-left", "panel-right"}) {
            const auto centre = Control(arrow);
            // An arrow that leads nowhere is not shown, so it can cover nothing.
            if (!centre) continue;
            const Vec2 size = SceneObject::Find(arrow)->GetComponent<RectTransform>()->WorldRect().Size();
            // A control's centre counts its height from the other end than WorldToScreen does, so
            // it is flipped before the two are compared.
            const Rect button = Rect::FromCenter(Driver::Flip(*centre), size);
            for (const Ref<QvCharacterData>& character :
                 QvSceneCharactersPropsController::Instance()->GetAllCharacters()) {
                // Characters standing on a floor or switched off are not part of the row.
                if (!character->isContainer || !character->GetObject()->IsActiveInHierarchy()) continue;
                for (const Ref<Renderer>& picture : character->GetComponentsInChildren<Renderer>()) {
                    const Rect drawn = picture->WorldBounds();
                    const Rect seen = Rect::FromMinMax(Camera::Main()->WorldToScreen(drawn.Min()),
                                                       Camera::Main()->WorldToScreen(drawn.Max()));
                    EXPECT_FALSE(seen.Overlaps(button)) << arrow << " covers " << picture->GetObject()->Path();
                }
            }
        }
    };
    // Wide, squarer and very wide windows: 16 to 9 and 4 to 3 at two sizes each, and 20 to 9. A
    // new size takes effect at the launch that follows.
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1280, 720), std::pair(640, 480),
                                        std::pair(2400, 1080), std::pair(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        options.width = width;
        options.height = height;
        Launch(Floor);
        OpenPanel();
        expectClear();
        // Goes right and then one step further left than it went right, so the row is looked at on
        // both sides of where it opens. An arrow that is absent at an end is skipped.
        for (const char* arrow : {"panel-right", "panel-right", "panel-left", "panel-left", "panel-left"}) {
            if (!Control(arrow)) continue;
            TapControl(arrow);
            game->Wait(1);
            expectClear();
        }
    }
}

// Each button is labelled with its clip, in words of the child's language.
TEST_F(QuestTest, TheDialogButtonsAreLabelledInTheChildsLanguage) {
    const struct {
        Language language;
        std::map<std::string, std::string> words;
    } languages[] = {
        {Language::English,
         {{"hello", "hello"}, {"question", "question"}, {"laugh", "laugh"}, {"sad", "sad"}, {"wow", "wow"}}},
        {Language::Russian,
         {{"hello", "привет"}, {"question", "вопрос"}, {"laugh", "смех"}, {"sad", "грусть"}, {"wow", "ух ты"}}},
    };
    for (const auto& [language, words] : languages) {
        SCOPED_TRACE(static_cast<int>(language));
        LocalizationManager::SetLanguage(language);
        // The words load after the language is set. Opening the dialog earlier could label the
        // buttons in the language before.
        ASSERT_TRUE(game->WaitUntil([&] { return LocalizationManager::loaded_text_lang() == language; }));
        const auto fox = Summon("fox_kid", {-8, -4.2f});
        game->Tap(Reach(fox->GetObject()));
        const auto voice = FindComponent<DialogHandler>()->GetComponent<AudioSource>();
        std::map<std::string, std::string> labels;
        for (int button = 1; button <= 5; ++button) {
            const std::string name = "dialog-" + std::to_string(button);
            TapControl(name);
            // Pressing a button tells which clip it plays, and its label is stored under that
            // clip. The comparison therefore does not depend on the order of the buttons.
            labels[ReplaceAll(voice->Clip()->Path(), "voices/fox_kid/", "")] =
                SceneObject::Find(name)->GetComponentInChildren<Text>()->GetText();
        }
        EXPECT_EQ(labels, words);
        // Closes the dialog, so that the next language's tap opens it instead of shutting it.
        game->Tap(Reach(fox->GetObject()));
    }
}

TEST_F(QuestTest, TheBonusBoxKeepsAThingUntilItsIconIsDraggedOut) {
    const auto basket = Spawn("dishes/bread_basket", {-5, -3});
    // The keys go into the basket first, to show that the box keeps a thing together with what is
    // inside it, also through the restart below.
    ASSERT_TRUE(basket->GetComponent<QvPropsContainer>()->ContainObject(Spawn("home/keys", {-8, -3})));
    Carry(basket, {0, -1});
    EXPECT_EQ(HolderOf(basket)->Name(), "Inside");
    Launch(Floor);
    game->Tap(Reach(SceneObject::Find("BonusBox")));
    EXPECT_NE(SceneObject::Find("BonusBox")->GetTransform()->LocalScale(), Vec2(1, 1)) << "it bounces";
    game->Wait(1);
    EXPECT_EQ(SceneObject::Find("BonusBox")->GetTransform()->LocalScale(), Vec2(1, 1));
    const auto icon = SceneObject::Find("Floor/Quests/Screens/BonusPanel/Icons/BonusIcon");
    game->Drag(Driver::Flip(Vec2(icon->GetTransform()->Position())), {200, 500});
    game->Wait(2);
    ASSERT_THAT(ItemsNamed("keys"), SizeIs(1));
    const auto holder = HolderOf(ItemsNamed("keys").front());
    // One set of keys, still in its basket, with the basket on the ground: nothing was lost,
    // doubled or taken apart. Dragging the icon out has also closed the box's panel.
    EXPECT_EQ(holder->Name(), "bread_basket");
    EXPECT_EQ(HolderOf(holder->PropsData())->Name(), "Ground");
    EXPECT_FALSE(Control("close-bonus-panel"));
}

TEST_F(QuestTest, EveryIconOfAFullBonusBoxIsOnTheScreen) {
    const auto box = QvPropsContainerBonusBox::Instance();
    const std::int64_t teapot = ItemsNamed("teapot").at(0)->PropsTypeID();
    // Forty of one kind, put in by code without touches; the icons must arrange themselves to fit
    // however many there are.
    for (int i = 0; i < 40; ++i) box->ContainObject(QvScenePropsController::Instance()->CreateOrGetInstance(teapot));
    game->Wait(2);
    game->Tap(Reach(SceneObject::Find("BonusBox")));
    game->Wait(1);
    const auto icons = FindComponents<BonusUiElement>();
    EXPECT_THAT(icons, SizeIs(40));
    for (const auto& icon : icons)
        EXPECT_TRUE((Rect{100, 100, 1080, 520}.Contains(Vec2(icon->GetTransform()->Position()))));
    EXPECT_TRUE(Control("close-bonus-panel"));

    game->Tap(Reach(Summon("fox_kid", {-8, -4.2f})->GetObject()));
    game->Wait(1);
    EXPECT_FALSE(Control("close-bonus-panel")) << "the dialog takes its place";
}

TEST_F(QuestTest, TheFirstKeptObjectOutlivesItsFloorAndItemListsReadBack) {
    const auto kept = SceneObject::Create("Kept")->AddComponent<DontDestroy>();
    const auto second = SceneObject::Create("Second")->AddComponent<DontDestroy>();
    Visit("TestFloor");
    // Both objects ask to be kept, but the first one alone outlives the change of floor.
    ASSERT_TRUE(kept);
    EXPECT_FALSE(second);

    const auto lists = kept->GetObject()->AddComponent<SaveAndLoadManager>();
    lists->dataFolder = Files::PersistentFolder();
    const QuestItemList items = Resources::Load<QuestItemDatabase>(Floor)->GetQuestions();
    // LoadQuestItems is given no file name, so the name written here has to be the one it reads.
    // The ids come back in the order in which they were saved.
    lists->SaveQuestItem({items.at(0), items.at(1)}, "QuestItem.txt");
    std::vector<std::int64_t> ids;
    lists->LoadQuestItems(ids);
    EXPECT_THAT(ids, ElementsAre(items[0]->id, items[1]->id));
}

TEST_F(QuestTest, ASpotStaysClosedForAMinuteUnlessTheClockWentFarBack) {
    const auto quest = FindComponent<Quest>();
    // At 58 seconds the spot is closed and at exactly 60 it is open. A closing time 30 seconds
    // ahead still counts as closed, while one two days ahead means that the clock was set back and
    // must not lock the spot.
    for (const auto& [age, closed] : {std::pair{58, true}, {60, false}, {-30, true}, {-2 * 24 * 3600, false}}) {
        Prefs::SetString("Quest16", DateTime::From(Clock::Now() - std::chrono::seconds(age)).ToString());
        EXPECT_EQ(quest->IsGetTimeInGame(), closed) << age;
    }
}

TEST_F(QuestTest, InstantSpotsAndFixedSlotsWork) {
    folder.Write("assets/scenes/Fixed.json", R"({"objects": [
      {"template": "floor/floor", "with": {"scene": "TestQuests", "id": 920000}},
      {"template": "quests/spot", "position": [-6, -4.2], "with": {"id": 16},
       "overrides": {"Trigger": {"components": {"CollisionHandler": {"_questActivationTime": 0}}}}},
      {"name": "Rack", "components": {"QvCharacterSlotsContainer": {"_canContain": true, "_charSlots": ["A", "B"]}},
       "children": [{"template": "panel/character_slot", "name": "A", "position": [2, 0]},
                    {"template": "panel/character_slot", "name": "B", "position": [6, 0]}]}]})");
    Launch("Fixed");
    // The spot in this scene has an activation time of 0, so the quest runs as soon as the fox is
    // there.
    Summon("fox_kid", {-6, -4.2f});
    EXPECT_EQ(Spot().state, "running");

    const auto rack = FindComponent<QvCharacterSlotsContainer>();
    const auto cat = Summon("cat_kid", {7, -4});
    const auto dog = Summon("dog_kid", {9, -4});
    // The cat at x 7 is nearest to slot B at x 6, not to A at x 2. The dog at 9 is also nearer to
    // B, but the cat goes first, so the dog gets A.
    EXPECT_EQ(rack->GetContainPoint(cat).x, 6);
    for (const auto& character : {cat, dog}) {
        character->Grab(character, &UncheckedArgs);
        EXPECT_TRUE(rack->ContainObject(character));
    }
    // Both slots are taken, so a third character is turned away.
    EXPECT_FALSE(rack->ContainObject(Character(RabbitKid)));
    cat->Grab(cat, &UncheckedArgs);
    EXPECT_EQ(rack->GetNearSlot(dog)->Name(), "B");
    // The floor's own scene entry is what counts, not the name of the file launched: the scene is
    // called Fixed, but its floor says TestQuests.
    EXPECT_EQ(cat->StandOnSceneName(), Floor);
}

TEST_F(PlayTest, EveryFloorsQuestsHaveTheirOwnSpotsAndAskForThingsThatAreThereAndLast) {
    Launch(Floor);
    std::set<int> ids;
    for (const std::string& scene : Resources::List("settings/quests", ".json")) {
        // The test floor has a short list of its own and is left out of the rules for real floors.
        if (scene == Floor) continue;
        SCOPED_TRACE(scene);
        Launch(scene);
        EXPECT_THAT(FindComponents<Quest>(), SizeIs(2));
        // The set is shared by all floors and insert tells whether the id was new, so two spots
        // with one id fail even on different floors, where they would share their saved state.
        for (const Ref<Quest>& spot : FindComponents<Quest>())
            EXPECT_TRUE(ids.insert(spot->ID()).second && spot->ID() < QuestStore::SpotCount) << spot->ID();
        const auto database = Resources::Load<QuestItemDatabase>(scene);
        // Two spots with three items each can bind six at once; twelve leaves plenty to choose
        // from.
        EXPECT_GE(database->GetQuestions().size(), 12u);
        for (const auto& item : database->GetQuestions()) {
            EXPECT_THAT(ItemsNamed(item->nameItem), testing::Not(IsEmpty())) << item->nameItem;
            // A thing that can be eaten might be gone before the quest asks for it.
            EXPECT_FALSE(PropsTemplateOf(item->id)->GetComponent<IEatenComponent>()) << item->nameItem;
            EXPECT_TRUE(GetPropSpriteOnID(item->id)) << item->nameItem;
        }
    }
}

TEST_F(QuestTest, ASeatBesideASpotDoesNotTakeTheCharacterMeantForIt) {
    Launch("ThirdFloor");
    game->Look(Spot().world.x);
    const Vec2 at = Spot().screen.value();
    OpenPanel();
    // Let go 50 pixels off the spot's point, where the seat could claim the cat instead.
    TakeOut(Character(CatKid), at - Vec2(0, 50));
    game->Wait(1.5);
    EXPECT_EQ(Spot().state, "running");
    // The home button is away while the start card waits for an answer, and comes back once the
    // quest has begun.
    EXPECT_FALSE(Control("home"));
    TapControl("start-quest");
    game->Wait(1);
    EXPECT_TRUE(Control("home"));
}

}  // namespace
}  // namespace dollhouse
