/*
 * Plays the game through launches, kills, failed writes and altered files, and checks that the
 * floors, characters, lift and world switches come back as they were. Most tests share one path:
 * launch, change something, take a snapshot or the file bytes, launch again and compare. A test
 * that alters a file quits the game beforehand, since closing saves the floor over whatever lies
 * on the disk. Disk trouble is imitated by hooks on reads, on writes and on the steps of a write.
 * These stay in force until they are replaced or cleared, so their place in a test decides which
 * save they touch.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "engine/assets/templates.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "game/panel/character_slots.h"
#include "tests/play/play_test.h"
#include "tests/support/test_app.h"
#include "world/characters/dress_slot.h"
#include "world/characters/hands.h"
#include "world/fixtures/room_constructions.h"
#include "world/fixtures/world_switches.h"
#include "world/packets/byte_packet_writer.h"
#include "world/props/catchables.h"
#include "world/registry/scene_characters_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/saves/app_save_load.h"
#include "world/saves/records.h"
#include "world/saves/save_remover.h"
#include "world/saves/scene_initializer.h"
#include "world/touch/movers.h"
#include "world/touch/props_adaptor.h"

namespace dollhouse {
namespace {

using Snapshot = std::map<std::int64_t, GameState::Item>;

// Snapshots compare the world as the game sees it, and the file maps compare the disk byte by
// byte. The write hook looks at `full` again at each write, so a test changes the state of the
// disk by assigning `full` and needs no new hook.
class SavesTest : public PlayTest {
protected:
    // Keyed by id, because several things can share a name, as the two rocket books of MakeAMess
    // do. Ids also outlive a restart, while a Ref belongs to the run it was taken in.
    static Snapshot Take() {
        Snapshot items;
        for (const GameState::Item& item : GameState::Read().items) items[item.id] = item;
        return items;
    }

    // An id missing from `after` ends the comparison there, as an ASSERT leaves just the function
    // it stands in; the calling test carries on with its next line.
    static void ExpectSame(const Snapshot& before, const Snapshot& after) {
        // Equal sizes, together with each id of `before` being found below, mean that nothing was
        // added either.
        EXPECT_EQ(before.size(), after.size());
        for (const auto& [id, item] : before) {
            SCOPED_TRACE(item.name);
            ASSERT_TRUE(after.contains(id));
            const GameState::Item& again = after.at(id);
            // Type, holder and state must match exactly; the position below may differ by less
            // than a hundredth of a unit.
            EXPECT_EQ(std::tie(item.type, item.container, item.state),
                      std::tie(again.type, again.container, again.state));
            EXPECT_LT(Distance(item.world, again.world), 0.01f);
        }
    }

    /// Something in every kind of place, nested, held and worn.
    void MakeAMess() {
        for (const char* item : {"dishes/blue_plate", "fruit/pear"}) Spawn(item, {1.2f, 0});
        for (const char* item : {"cookware/cooking_pot", "fruit/lemon", "cookware/cooking_pot_lid"})
            Spawn(item, {2.8f, 0});
        Spawn("books/book_rocket", {6, 2});
        Spawn("outfits/outfit_chef", {-4, 2.5f});
        // State 1 has a visible effect for the laptop further down: TwentyRestartsMoveNothing
        // looks for a sprite whose name ends in `_on`.
        Spawn("lamps/table_lamp", {8, -4}).As<IPropsState>()->SetPropsState(1);
        Spawn("study/laptop", {10, 0}).As<IPropsState>()->SetPropsState(1);
        // The four bytes of this value all differ, so one that was lost or swapped on the way
        // through the file would show when TwentyRestartsMoveNothing reads substate 1 back.
        Spawn("sport/surfboard", {-15, -4}).As<IPropsSubstates>()->SetPropsSubstate(1, 0x7F112233);
        Summon("cat_adult", {-8.5f, -1});
        Summon("mouse_adult", {-5, -1});
        Spawn("dishes/fork", {-4, -0.5f});
        const auto adult = Summon("fox_adult", {-1.5f, -4.3f});
        adult->TurnRight();
        // One hand gets a character and the other a thing, so both kinds of held object pass
        // through the save.
        adult->RightHandContainer()->ContainObject(Summon("fox_kid", {22, -4}));
        adult->LeftHandContainer()->ContainObject(Spawn("books/book_rocket", {22, -4}));
        // Let go above the fox, at the same x of -1.5, so that it comes down on the character and
        // not beside it.
        Spawn("caps/cap_crown", {-1.5f, 1});
        // Everything has to come to rest before a snapshot is taken. What is still falling is
        // saved where it lands, so an early snapshot would differ from the reloaded floor.
        game->Wait(2);
    }

    // SavesThatAreDeletedAreNoLongerKept counts on an empty string for a deleted file. Where being
    // there is itself the question, the tests ask `folder.Has`.
    std::string Saved(const std::string& file) const { return folder.Read("data/files/" + file); }
    /// The five files of the test floor.
    std::map<std::string, std::string> FloorFiles() const {
        // A file that a floor's save gains has to be added to this list, or the tests of failed
        // and killed saves will not look at it. The size matters too:
        // AFailedWriteOrAKillAtAnyStepLeavesTheFilesAllOldOrAllNew works out its number of steps
        // from it.
        std::map<std::string, std::string> files;
        for (const char* name :
             {"QvCharactersMain.qv1", "TestFloor.qv0", "QvCharactersScene.qv0", "TestLift.qv0", "TestFloor.qv3"})
            files[name] = Saved(name);
        return files;
    }
    /// Those, the attic's and the switches'.
    std::map<std::string, std::string> HouseFiles() const {
        // Five files of the floor and three more make eight, which are compared as one value: a
        // single file that differs makes the whole maps unequal.
        std::map<std::string, std::string> files = FloorFiles();
        for (const char* name : {"TestAttic.qv0", "TestAttic.qv3", "QvWorldSwitcher.qvw"}) files[name] = Saved(name);
        return files;
    }
    // Writes back the listed files and removes nothing else. A file that was read as empty is
    // written as an empty one.
    void Restore(const std::map<std::string, std::string>& files) const {
        for (const auto& [name, bytes] : files) folder.Write("data/files/" + name, bytes);
    }

    /// The test floor with a switch of the house's power on it.
    void MakeFusedFloor() const {
        // The floor names TestFloor as its scene, so it saves under that name although the scene
        // file is called Fused. That is why FloorFiles and HouseFiles serve for it as well.
        folder.Write("assets/scenes/Fused.json", R"({"objects": [
          {"template": "floor/floor", "with": {"scene": "TestFloor", "id": 900000, "travelling": ["Room/Lift"]}},
          {"template": "test_room"},
          {"name": "Fuse", "components": {"QvWorldSwitcherSender": {"_worldSwitcherName": "HousePower"}}}]})");
    }

    /// A fox on the test floor with a lemon in its hand, and a pear on the ground.
    void HandALemon() {
        // The grab takes the lemon out of the place it fell into before the hand receives it, so
        // it is not listed in two places.
        const auto lemon = Spawn("fruit/lemon", {5, -4});
        lemon->Grab(lemon, &UncheckedArgs);
        Summon("fox_adult", {-1.5f, -4.3f})->RightHandContainer()->ContainObject(lemon);
        Spawn("fruit/pear", {4, -4});
        game->Wait(2);
    }

    /// While it holds for a file's path, that file cannot be written, as on a full disk; for this run of the game.
    std::function<bool(const std::string& path)> full;
    // Assigned to `full` to refuse each file. A null pointer assigned instead leaves `full` empty,
    // which the hook takes as a disk with room.
    static bool Everything(const std::string&) { return true; }
    void WatchTheDisk() {
        // Refuses the Write step alone, and just for the paths that `full` names; the other steps
        // of a change go through. With `full` empty the second condition is already true, so the
        // empty function is not called.
        Files::InterceptWrites([this](Files::WriteStep step, const std::string& path) {
            return step != Files::WriteStep::Write || !full || !full(path);
        });
    }
    /// The floor saves once, as when the game loses the focus.
    static void LoseFocus() {
        // The save comes with the loss of the focus, and getting it back adds none:
        // AFloorSavesOnEveryPauseAfterTheFirstSecondUnlessItIsMarkedNotTo counts one save for this
        // pair.
        Application::SetFocused(false);
        Application::SetFocused(true);
    }
    /// Ends the game as a kill would: nothing more reaches the disk.
    void Abandon() {
        // The hook must be set before Quit, which would otherwise save as the game closes. After
        // this the disk holds just what earlier saves put there, and that is what such a test
        // wants to prove.
        Files::InterceptWrites([](Files::WriteStep, const std::string&) { return false; });
        Quit();
    }
    static std::ptrdiff_t Count(const std::vector<LogLine>& lines, std::string_view start) {
        return std::ranges::count_if(lines, [&](const LogLine& line) { return line.text.starts_with(start); });
    }
};

// Comparing after the last of twenty restarts lets small errors add up. A drift of 0.001 at each
// load would pass the limit of 0.01 after one restart, but comes to 0.02 here and fails.
TEST_F(SavesTest, TwentyRestartsMoveNothing) {
    Launch("TestFloor");
    MakeAMess();
    // Tapped before the snapshot, so that the switch has a state set by play to bring through the
    // restarts.
    game->Tap(Reach(SceneObject::Find("Switch")));
    const Snapshot before = Take();
    for (int restart = 0; restart < 20; ++restart) Launch("TestFloor");

    ExpectSame(before, Take());
    EXPECT_TRUE(Named<QvRoomConstructionSwitcher>("Switch")->IsOn());
    EXPECT_EQ(ItemsNamed("surfboard").at(0).As<IPropsSubstates>()->PropsSubstates().at(1), 0x7F112233);
    EXPECT_THAT(ItemsNamed("laptop").at(0)->GetComponentInChildren<SpriteRenderer>()->GetSprite()->Name(),
                testing::EndsWith("_on"));
}

// A container with more than a few dozen things keeps their ids beside its list.
TEST_F(SavesTest, AFloorOfManyThingsListsEachOnceThroughGrabsAndRestarts) {
    Launch("TestFloor");
    std::vector<Ref<QvPropsData>> pears;
    // Forty pears, half a unit apart from x = -10 to x = 9.5, are enough to pass the few dozen at
    // which the container starts to keep its ids separately.
    for (int i = 0; i < 40; ++i) pears.push_back(Spawn("fruit/pear", {-10 + 0.5f * static_cast<float>(i), -4}));
    const Ref<QvPropsContainer> floor = HolderOf(pears.front());
    ASSERT_TRUE(floor);
    // Counts entries in the holder's own list, so a pear listed twice gives 2. A plain question
    // whether the holder contains it would not tell the difference.
    const auto listings = [](Ref<QvPropsContainer> holder, Ref<QvPropsData> thing) {
        return std::ranges::count(holder->GetAllContainedProps(), thing);
    };
    // Takes every fourth pear, ten in all, so entries are removed at the front, in the middle and
    // near the end of the list, and the list and the ids beside it have to agree after each.
    for (int i = 0; i < 40; i += 4) {
        pears[i]->Grab(pears[i], &UncheckedArgs);
        EXPECT_EQ(listings(floor, pears[i]), 0);
        floor->ContainObject(pears[i]);
        // The second call is deliberate: putting in a thing that is already there must not add
        // another entry.
        floor->ContainObject(pears[i]);
    }
    for (const auto& pear : pears) EXPECT_EQ(listings(floor, pear), 1);

    Launch("TestFloor");
    const auto again = ItemsNamed("pear");
    EXPECT_EQ(again.size(), pears.size());
    for (const auto& pear : again) {
        // The holder is looked up anew, since `floor` and `pears` belong to the run that has
        // ended.
        const Ref<QvPropsContainer> holder = HolderOf(pear);
        ASSERT_TRUE(holder);
        EXPECT_EQ(listings(holder, pear), 1);
    }
}

// The first launch furnishes the floor from its default, and the second reads what the first one
// saved. So the default furnishing is compared with its own saved form, with no play in between.
TEST_F(SavesTest, TheShippedFloorComesBackAsItWasFurnished) {
    Launch("FirstFloor");
    const Snapshot before = Take();
    Launch("FirstFloor");
    ExpectSame(before, Take());
}

TEST_F(SavesTest, WhatIsHeldOrFallingIsSavedWhereItLands) {
    Launch("TestFloor");
    // The finger is not lifted before the restart, so the pear is still held at (2, 3.5) when the
    // game saves. It must come back at y = -1, on what lies below that point, and not in the air.
    game->Down(Reach(Spawn("fruit/pear", {-2, -4})->GetObject()));
    game->Slide(Driver::WorldToScreen({2, 3.5f}), 0.3);
    Launch("TestFloor");
    EXPECT_NEAR(ItemsNamed("pear").at(0)->GetTransform()->Position().y, -1, 0.01);
}

// The outfit is both a container, with the lemon in it, and a thing held in a hand. Taking its
// last content out must not take the outfit itself out of the hand.
TEST_F(SavesTest, AnOutfitEmptiedInAHandStaysInTheHand) {
    Launch("TestFloor");
    const auto outfit = Spawn("outfits/outfit_chef", {-4, -4});
    const auto lemon = Spawn("fruit/lemon", {-8, -4});
    lemon->Grab(lemon, &UncheckedArgs);
    ASSERT_TRUE(outfit->GetComponent<QvPropsContainer>()->ContainObject(lemon));
    outfit->Grab(outfit, &UncheckedArgs);
    ASSERT_TRUE(Summon("fox_adult", {5, -4})->LeftHandContainer()->ContainObject(outfit));
    game->Wait(2);
    Carry(lemon, {9, -4});
    ASSERT_EQ(HolderOf(lemon)->Name(), "Ground");
    // Both ids are noted before the restart, because neither `outfit` nor its holder can be asked
    // afterwards.
    const std::int64_t id = outfit->PropsID();
    const std::int64_t hand = HolderOf(outfit)->ContainerID();
    Launch("TestFloor");
    EXPECT_EQ(Take().at(id).container, hand);
}

TEST_F(SavesTest, ACharacterWhoseSeatWasNotSavedFallsToAPlace) {
    // The record puts character 100 on the floor at (-15, 1), and no file of containers is written
    // beside it. Nothing claims the character, so the load itself has to find it a place.
    const CharactersFile seated{{CharacterRecord{100, "TestFloor", {-15, 1, 0}}}};
    folder.Write("data/files/QvCharactersMain.qv1", seated.Encode());
    Launch("TestFloor");
    EXPECT_TRUE(Take().at(100).container);
}

TEST_F(SavesTest, TheLiftTakesThingsAndCharactersWithAllTheyCarryToAnotherFloor) {
    Launch("TestFloor");
    Spawn("fruit/pear", {15, -2});
    Spawn("fruit/lemon", {2, 0});
    const auto adult = Summon("fox_adult", {17, -2});
    // The id is kept because the kid is summoned again twice, next for the adult's hand and then
    // in the attic. The last check finds it under this same id, so summoning moves the one
    // character and makes no second.
    const std::int64_t kid = Summon("fox_kid", {5, -4})->PropsID();
    adult->LeftHandContainer()->ContainObject(Summon("fox_kid", {5, -4}));
    adult->RightHandContainer()->ContainObject(Spawn("dishes/yellow_mug", {0, -4}));
    Spawn("spectacles/spectacles_round", {17, 1});
    const Snapshot before = Take();

    game->Go("TestAttic");
    game->Wait(2);
    // What should arrive is the whole snapshot less the lemon, which lay at x = 2, outside the
    // lift. The positions must match too, so the passengers keep their places in the cabin.
    Snapshot arrived = before;
    std::erase_if(arrived, [](const auto& entry) { return entry.second.name == "lemon"; });
    ExpectSame(arrived, Take());

    // Out of the lift and onto the attic's floor, so the pear has to stay behind on the way back.
    // The kid, summoned to x = 5 on the next line, leaves the adult's hand for the same reason.
    Carry(ItemsNamed("pear").at(0), {10, 0});
    Summon("fox_kid", {5, -4});
    game->Go("TestFloor");
    EXPECT_TRUE(ItemsNamed("pear").empty());
    EXPECT_EQ(ItemsNamed("lemon").size(), 1u);
    game->Go("TestAttic");
    EXPECT_NEAR(Take().at(kid).world.x, 5, 0.01);
    EXPECT_FALSE(Logged("QvCharactersMain.qv1: the")) << "the lift is a place to stand in";
}

TEST_F(SavesTest, AFileThatCannotBeReadIsKeptAndPlayGoesOn) {
    Launch("FirstFloor");
    const std::size_t furnished = Take().size();
    Quit();
    const std::string good = Saved("FirstFloor.qv0");
    // Three kinds of damage: a file cut in the middle, one of 7 bytes, which is one fewer than the
    // 8 a reader asks for, and one whose first byte, part of the version, is changed.
    const std::string damages[] = {good.substr(0, good.size() / 2), good.substr(0, 7), "\x0F" + good.substr(1)};
    // Each beside the earlier ones.
    const char* copies[] = {"FirstFloor.qv0.bad", "FirstFloor.qv0.bad2", "FirstFloor.qv0.bad3"};
    // The first two damages keep the first byte, and the floor must then hold as many things as
    // when it was furnished. The third changes that byte, and the count must differ.
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        folder.Write("data/files/FirstFloor.qv0", damages[i]);
        Launch("FirstFloor");
        // Another version is not replaced by the default.
        EXPECT_EQ(Take().size() == furnished, damages[i][0] == good[0]);
        // The copy is made with the next save, which here is the one at closing, so it can be
        // looked for after this line and not before.
        Quit();
        EXPECT_TRUE(Saved(copies[i]) == damages[i]) << copies[i];
    }
}

TEST_F(SavesTest, EveryDamageOfAFileKeepsACopyOfItsOwn) {
    Launch("TestFloor");
    MakeAMess();
    Launch("TestFloor");
    Quit();
    for (const std::string name : {"TestFloor.qv0", "QvCharactersMain.qv1"}) {
        SCOPED_TRACE(name);
        // Cut at its end, then played and saved over; then that file cut again.
        std::vector<std::string> damages;
        // The second cut is made in the file that the game wrote after the first one, so it is a
        // new damage and needs a second copy, `.bad2`, with the first copy left as it was.
        for (const std::size_t cut : {7, 11}) {
            const std::string saved = Saved(name);
            // Without this a file shorter than the cut would make the unsigned subtraction below
            // wrap to a huge length, and `substr` would return the file undamaged.
            ASSERT_GT(saved.size(), cut);
            damages.push_back(saved.substr(0, saved.size() - cut));
            folder.Write("data/files/" + name, damages.back());
            Launch("TestFloor");
            Quit();
        }
        EXPECT_TRUE(Saved(name + ".bad") == damages[0]);
        EXPECT_TRUE(Saved(name + ".bad2") == damages[1]);
        EXPECT_TRUE(Logged("; the file is kept as " + name + ".bad2 at the next save"));
    }
}

TEST_F(SavesTest, BytesAfterTheLastRecordLeaveEveryFileInUseAndACopyOfItAtTheNextSave) {
    Launch("TestFloor");
    MakeAMess();
    game->Tap(Reach(SceneObject::Find("Switch")));
    Launch("TestFloor");
    const Snapshot before = Take();
    Quit();
    const std::vector<std::string> files = {"QvCharactersMain.qv1", "TestFloor.qv0", "QvCharactersScene.qv0",
                                            "TestLift.qv0", "TestFloor.qv3"};
    std::map<std::string, std::string> damaged;
    for (const std::string& name : files) {
        // The records themselves stay whole, so the floor must load completely. The three added
        // bytes are the number that the log line names below.
        damaged[name] = Saved(name) + "\1\2\3";
        folder.Write("data/files/" + name, damaged[name]);
    }

    Launch("TestFloor");
    ExpectSame(before, Take());
    EXPECT_TRUE(Named<QvRoomConstructionSwitcher>("Switch")->IsOn());
    Quit();
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Logged(name + " has 3 bytes after its last record; the file is kept as " + name + ".bad"));
        EXPECT_EQ(Saved(name + ".bad"), damaged[name]);
        // The file in use must have been written anew without the added bytes, while its copy
        // still has them.
        EXPECT_NE(Saved(name), damaged[name]);
        // Removed so that a copy found after the next launch can come from that launch alone.
        std::filesystem::remove(folder / ("data/files/" + name + ".bad"));
    }

    // Saved again, they are whole: nothing more is kept.
    Launch("TestFloor");
    ExpectSame(before, Take());
    Quit();
    for (const std::string& name : files) EXPECT_FALSE(folder.Has("data/files/" + name + ".bad")) << name;
}

TEST_F(SavesTest, ACountMadeSmallerOpensTheFloorWithWhatItCoversAndKeepsTheWholeFile) {
    Launch("TestFloor");
    MakeAMess();
    Launch("TestFloor");
    Quit();
    const std::string whole = Saved("TestFloor.qv0");
    // Decoded from the undamaged bytes, which gives the ids in the order of the file. The check
    // after the load needs that order to tell the covered records from the rest.
    const ItemsFile read = ItemsFile::Decode(whole);
    // With at least four records, a count of 2 leaves two or more outside it. Records 0 and 1 must
    // then load, and those from index 2 on must be missing.
    ASSERT_GE(read.items.size(), 4u);
    // The count of the items stands after the version, the block's length and its name.
    const std::string damaged = std::string(whole).replace(22, 4, std::string("\2\0\0\0", 4));
    // The count stood at byte 22: 4 bytes of version, 4 of the block's length and 14 for the name
    // with its own length. The new one is given an explicit size of 4, as its zero bytes would
    // otherwise end the string at the first.
    folder.Write("data/files/TestFloor.qv0", damaged);

    Launch("TestFloor");
    const Snapshot after = Take();
    for (std::size_t i = 0; i < read.items.size(); ++i)
        EXPECT_EQ(after.contains(read.items[i]->id), i < 2) << "record " << i + 1;
    EXPECT_TRUE(Logged("bytes after its last record; the file is kept as TestFloor.qv0.bad at the next save"));
    Quit();
    EXPECT_EQ(Saved("TestFloor.qv0.bad"), damaged);
}

TEST_F(SavesTest, ARecordThatCannotBeReadIsNamedAndItsFileKept) {
    Launch("TestFloor");
    const std::int64_t cat = Summon("cat_adult", {-8.5f, -1})->PropsID();
    const std::int64_t mouse = Summon("mouse_adult", {-5, -1})->PropsID();
    Launch("TestFloor");
    const Snapshot before = Take();
    // The file is read and changed after the game has closed, so that its closing save cannot
    // replace the damage.
    Quit();
    std::string damaged = Saved("QvCharactersMain.qv1");
    const CharactersFile read = CharactersFile::Decode(damaged);
    const auto place = std::ranges::find_if(read.characters, [&](const auto& record) { return record->id == mouse; });
    ASSERT_NE(place, read.characters.end());
    // Past the version and the count, then past each block before the mouse's.
    std::size_t at = 8;
    // Each record is a block with its length in front, so passing over one takes 4 bytes and that
    // length: a block of 40 bytes moves `at` from 8 to 52.
    for (auto record = read.characters.begin(); record != place; ++record) {
        std::int32_t length = 0;
        std::memcpy(&length, &damaged[at], 4);
        at += 4 + static_cast<std::size_t>(length);
    }
    // Its scene's length, after the block's length and the id.
    damaged.replace(at + 4 + 8, 4, "\xF0\xFF\xFF\x7F");
    // The length now reads 0x7FFFFFF0, the 2147483632 of the log line. It is 15 below the largest
    // 32-bit value, so a reader that added it to an offset in 32 bits would overflow. The length
    // of the mouse's block is untouched, so the records after it can still be found.
    folder.Write("data/files/QvCharactersMain.qv1", damaged);

    Launch("TestFloor");
    // The damage must cost nothing but the mouse: the cat stays where it was.
    EXPECT_LT(Distance(Take().at(cat).world, before.at(cat).world), 0.01f);
    EXPECT_GT(Distance(Take().at(mouse).world, before.at(mouse).world), 1) << "it is no longer on the floor";
    EXPECT_TRUE(
        Logged(fmt::format("QvCharactersMain.qv1: the character in place {} cannot be read and is left out (No "
                           "2147483632 bytes",
                           place - read.characters.begin() + 1)));
    Quit();
    EXPECT_EQ(Saved("QvCharactersMain.qv1.bad"), damaged);
}

/// The bytes of the values one after another, as they stand in a record.
template <class... Values>
std::string Fields(Values... values) {
    // The type of each argument decides its size: an int takes 4 bytes, a 64-bit id 8, and text
    // takes 4 for its length and then its characters. So `Fields(0, type, id)` with two 64-bit ids
    // is 20 bytes, and a literal of the wrong type would match nothing in a file.
    Tiko3::BytePacketWriter writer(8, true);
    (writer.Write(values), ...);
    return writer.ToArray();
}

TEST_F(SavesTest, DamageInsideARecordIsNamedAndItsFileKeptButWhatTheGamePassesOverIsNot) {
    Launch("TestFloor");
    const Ref<QvPropsData> umbrella = Spawn("home/umbrella_red", {2, 0});
    // Carried to the hook, so that one container holds exactly one thing. The third case below
    // depends on that count of 1, and an assertion checks it after the restart.
    Carry(umbrella, {-4, 2.6f});
    const std::int64_t type = umbrella->PropsTypeID(), id = umbrella->PropsID();
    const std::int64_t cat = Summon("cat_adult", {-8.5f, -1})->PropsID();
    Launch("TestFloor");
    const std::int64_t hook = Named<QvPropsContainer>("Hook")->ContainerID();
    const std::int64_t fixture = Named<QvRoomConstructionSwitcher>("Switch")->PropsID();
    ASSERT_EQ(Named<QvPropsContainer>("Hook")->ContainedPropsCount(), 1);
    Quit();
    // Each case starts from these bytes, so the damage of one case does not reach the next.
    const std::map<std::string, std::string> saved = FloorFiles();

    const struct {
        const char* file;
        std::string was, becomes;
        const char* logged;  // Nothing when the file is read whole.
    } cases[] = {
        {"TestFloor.qv0", Fields(0, type, id), Fields(1, type, id), nullptr},
        {"TestFloor.qv3", Fields(1, fixture), Fields(4, fixture), nullptr},
        {"TestFloor.qv0", Fields(hook, 1), Fields(hook, 0),
         "is damaged and is used as far as it goes (20 bytes after its fields); the file is kept as TestFloor.qv0.bad"},
        {"QvCharactersMain.qv1", Fields(cat, std::string_view("TestFloor")), Fields(cat, std::string_view("TestFlooX")),
         "is damaged and is used as far as it goes (no place is named \"TestFlooX\"); the file is kept as "
         "QvCharactersMain.qv1.bad"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.becomes);
        for (const auto& [name, bytes] : saved) folder.Write("data/files/" + name, bytes);
        std::string damaged = saved.at(test.file);
        const std::size_t at = damaged.find(test.was);
        // Fails here if the layout of the record is not what the case assumes, before an unchanged
        // file could pass for a damaged one.
        ASSERT_NE(at, std::string::npos);
        // Old and new bytes have the same size in each case, so the lengths of the blocks stay
        // right and the damage lies in the values alone. With the hook's count changed from 1 to
        // 0, for example, its one entry of 20 bytes is left over, as the log says.
        damaged.replace(at, test.was.size(), test.becomes);
        folder.Write("data/files/" + std::string(test.file), damaged);

        Launch("TestFloor");
        if (test.logged) {
            EXPECT_TRUE(Logged(std::string(test.file) + ": the ")) << test.file;
            EXPECT_TRUE(Logged(test.logged));
        } else {
            EXPECT_FALSE(Logged(std::string(test.file) + ": the ")) << test.file;
        }
        Quit();
        EXPECT_EQ(folder.Has("data/files/" + std::string(test.file) + ".bad"), test.logged != nullptr);
        if (test.logged) {
            EXPECT_EQ(Saved(std::string(test.file) + ".bad"), damaged);
        }
        // With the copy gone, the next case that damages the same file gets the plain `.bad` name
        // again and not `.bad2`.
        std::filesystem::remove(folder / ("data/files/" + std::string(test.file) + ".bad"));
    }
}

// A character whose place is damaged is put in the character panel, from which the child calls it to any floor. It is
// written as being there, so the warning comes once, and the file as it was is the one copy kept.
TEST_F(SavesTest, ACharacterOnNoPlaceIsPutInThePanelAndItsFileKeptOnceAsItWas) {
    Launch("TestFloor");
    const Ref<QvCharacterData> cat = Summon("cat_adult", {-8.5f, -1});
    // The facing is the part of the record that is checked at the end, to show that losing the
    // place does not lose the rest.
    cat->TurnRight();
    const std::int64_t id = cat->PropsID();
    Launch("TestFloor");
    Quit();
    const std::string saved = Saved("QvCharactersMain.qv1");
    // Needed for the third name below: `./TestLift` leads to a file that is really there, so a
    // check that merely looked for the file would take it for a place.
    ASSERT_TRUE(folder.Has("data/files/TestLift.qv0"));
    const auto warnings = [](const std::vector<LogLine>& lines) {
        return std::ranges::count_if(
            lines, [](const LogLine& line) { return line.text.starts_with("QvCharactersMain.qv1: the character"); });
    };
    // Looks for a slot that holds the very character the game is using, not another object with
    // its id. Inactive slots count too, so the panel need not be open.
    const auto inThePanel = [&] {
        const Ref<QvCharacterData> live = QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(id);
        return std::ranges::any_of(FindComponents<QvCharacterSlot>(Search::IncludeInactive),
                                   [&](Ref<QvCharacterSlot> slot) { return slot->Character() == live; });
    };

    // One byte changed, a name that is not text, and the way to a lift's file, which is no lift's name.
    for (const std::string_view scene : {"TestFlooX", "TestFloo\xC3", "./TestLift"}) {
        SCOPED_TRACE(scene);
        // The scene is replaced through the decoded file and not in the bytes, because
        // `./TestLift` is one character longer than `TestFloor` and the lengths in the file have
        // to follow.
        CharactersFile file = CharactersFile::Decode(saved);
        for (auto& record : file.characters) {
            if (record && record->id == id) record->scene = scene;
        }
        const std::string damaged = file.Encode();
        folder.Write("data/files/QvCharactersMain.qv1", damaged);
        // Each name must find its copy under the plain `.bad` name, so the one of the name before
        // is removed.
        std::filesystem::remove(folder / "data/files/QvCharactersMain.qv1.bad");

        std::ptrdiff_t warned = 0;
        // The first launch should warn and then write the character as being in the panel, and the
        // second should find nothing to warn about. So the sum over both is 1, although the floor
        // is left and entered again each time.
        for (int launch = 0; launch < 2; ++launch) {
            Launch("TestFloor");
            EXPECT_TRUE(inThePanel());
            game->Go("TestAttic");
            EXPECT_TRUE(inThePanel());
            game->Go("TestFloor");
            warned += warnings(game->TakeLog());
            Quit();
        }
        EXPECT_EQ(warned, 1);
        EXPECT_EQ(Saved("QvCharactersMain.qv1.bad"), damaged);
        const CharactersFile now = CharactersFile::Decode(Saved("QvCharactersMain.qv1"));
        const auto record =
            std::ranges::find_if(now.characters, [&](const auto& each) { return each && each->id == id; });
        ASSERT_NE(record, now.characters.end());
        EXPECT_EQ((*record)->scene, "") << "in the panel";
        EXPECT_TRUE((*record)->facesRight);
    }
}

TEST_F(SavesTest, EveryFileThatIsKeptIsNamedWithItsCopy) {
    Launch("TestFloor");
    MakeAMess();
    Launch("TestFloor");
    Quit();
    const std::map<std::string, std::string> saved = FloorFiles();
    const std::string& items = saved.at("TestFloor.qv0");
    // The last case needs this number: a file cut in half breaks off inside its first block, and
    // the log then names the length that the block claims, not the number of bytes left.
    std::int32_t block = 0;  // the length of the first block, after the version
    std::memcpy(&block, &items[4], 4);
    const struct {
        const char* file;
        std::string bytes;
        std::string logged;  // before "; the file is kept as ..."
    } cases[] = {
        {"TestFloor.qv3", saved.at("TestFloor.qv3").substr(0, 2), "TestFloor.qv3 holds 2 bytes, fewer than 8"},
        {"QvCharactersScene.qv0", "", "QvCharactersScene.qv0 holds 0 bytes, fewer than 8"},
        {"TestLift.qv0", Fields(1812240400) + saved.at("TestLift.qv0").substr(4),
         "TestLift.qv0 is of version 1812240400, not 16"},
        {"TestFloor.qv0", items.substr(0, items.size() / 2),
         fmt::format("TestFloor.qv0 is damaged: No {} bytes at 8 in a packet of {}", block, items.size() / 2)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.logged);
        // All five files are put back for each case, which also undoes what the previous launch
        // saved.
        for (const auto& [name, bytes] : saved) folder.Write("data/files/" + name, bytes);
        folder.Write("data/files/" + std::string(test.file), test.bytes);
        Launch("TestFloor");
        Quit();
        EXPECT_TRUE(Logged(test.logged + "; the file is kept as " + test.file + ".bad at the next save"));
        EXPECT_TRUE(Saved(std::string(test.file) + ".bad") == test.bytes);
        std::filesystem::remove(folder / ("data/files/" + std::string(test.file) + ".bad"));
    }
    // The fixed text stays.
    EXPECT_TRUE(Logged("Load process interrupt because version 1812240400 is not match with current 16"));

    // One that is there but cannot be read at all is set aside as it is.
    Launch("TestFloor");
    // Leaving the floor saves it, so `left` is a file in good order. It is the read that fails in
    // this case, and no change of bytes could imitate that.
    game->Go("TestAttic");
    const std::string left = Saved("TestFloor.qv3");
    // Set while the attic is open, so it is in force when the floor reads its files on the way
    // back.
    Files::InterceptReads([](const std::string& path) { return !path.ends_with("/TestFloor.qv3"); });
    game->Go("TestFloor");
    Quit();
    Files::InterceptReads({});
    EXPECT_TRUE(Logged("TestFloor.qv3 cannot be read; the file is kept as TestFloor.qv3.bad at the next save"));
    EXPECT_TRUE(Saved("TestFloor.qv3.bad") == left);
}

TEST_F(SavesTest, TheCopyOfADamagedFileIsMadeWithTheFloorsSaveOrNotAtAll) {
    Launch("TestFloor");
    MakeAMess();
    Launch("TestFloor");
    const Snapshot before = Take();
    Quit();
    const std::string damaged = Saved("TestFloor.qv0") + "\1\2\3";
    folder.Write("data/files/TestFloor.qv0", damaged);

    Launch("TestFloor");
    // Refuses the journal, which makes several files one change. Without it the whole change must
    // fail, so neither the new floor nor the copy of the damaged file may appear.
    Files::InterceptWrites([](Files::WriteStep, const std::string& path) { return !path.ends_with("change.journal"); });
    Quit();
    Files::InterceptWrites({});
    EXPECT_EQ(Saved("TestFloor.qv0"), damaged) << "a save that failed changes nothing";
    EXPECT_FALSE(folder.Has("data/files/TestFloor.qv0.bad"));

    // The damaged file is still the one in use, so it is read a second time, and now the save and
    // the copy both go through.
    Launch("TestFloor");
    ExpectSame(before, Take());
    Quit();
    EXPECT_EQ(Saved("TestFloor.qv0.bad"), damaged);
}

// A full disk: what could not be written is what the floor loads again, and it reaches the disk with the next write
// that works, or as the game closes.
TEST_F(SavesTest, ASaveThatCannotBeWrittenIsKeptUntilAWriteWorks) {
    Launch("TestFloor");
    Spawn("fruit/pear", {2, 0});
    Quit();
    // Its copy, due with the next save, waits with that save.
    const std::string damaged = Saved("TestFloor.qv0") + "\1\2\3";
    folder.Write("data/files/TestFloor.qv0", damaged);
    Launch("TestFloor");
    // Taken after the damage and the launch, so it is what the disk must still hold while each
    // write fails.
    const auto saved = FloorFiles();
    bool full = true;
    // Writes fail while `full` holds, with one way through: once the application is quitting and
    // no QvSceneInitializer is left, they work. The floor's own save at closing thus still fails,
    // and what it leaves must be written by a later attempt. This local `full` hides the member of
    // the same name.
    Files::InterceptWrites([&](Files::WriteStep step, const std::string&) {
        return !full || step != Files::WriteStep::Write ||
               (Application::IsQuitting() && !FindComponent<QvSceneInitializer>());
    });

    // What the character panel holds follows the view, which the way back moves.
    const auto fruit = [] {
        Snapshot items = Take();
        std::erase_if(items,
                      [](const auto& entry) { return entry.second.name != "pear" && entry.second.name != "lemon"; });
        return items;
    };
    Carry(ItemsNamed("pear").at(0), {6, 0});
    Spawn("fruit/lemon", {-2, 0});
    const Snapshot moved = fruit();
    ASSERT_EQ(moved.size(), 2u);
    // The floor is left and entered again with nothing written in between, so the moved pear and
    // the new lemon can come from memory alone.
    game->Go("TestAttic");
    game->Go("TestFloor");
    {
        SCOPED_TRACE("back");
        ExpectSame(moved, fruit());
    }
    EXPECT_EQ(FloorFiles(), saved);
    EXPECT_FALSE(folder.Has("data/files/TestAttic.qv0"));
    const auto told = [](const std::vector<LogLine>& lines) {
        return std::ranges::count_if(
            lines, [](const LogLine& line) { return line.text.starts_with("Play cannot be saved now"); });
    };
    EXPECT_EQ(told(game->TakeLog()), 1) << "once, however many files failed";

    // Room on the disk is not enough by itself: what was kept waits for the next save, which the
    // pause brings about.
    full = false;
    game->Pause();
    game->Resume();
    EXPECT_TRUE(folder.Has("data/files/TestAttic.qv0")) << "written with the next save that works";
    EXPECT_EQ(Saved("TestFloor.qv0.bad"), damaged);

    // Full again until the game closes, so the pear's last place can reach the disk just through
    // the late write that the hook lets pass.
    full = true;
    Carry(ItemsNamed("pear").at(0), {10, 0});
    const Snapshot last = fruit();
    game->Pause();
    game->Resume();
    EXPECT_EQ(told(game->TakeLog()), 1) << "again, once play could be saved in between";
    Quit();
    Files::InterceptWrites({});
    Launch("TestFloor");
    ExpectSame(last, fruit());
}

// On a full disk the lift's file is only in memory, and a character in the lift still stands in a place there.
TEST_F(SavesTest, ACharacterInALiftWhoseFileIsKeptInMemoryStaysInTheLift) {
    Launch("TestFloor");
    bool full = true;
    // Lets writes through under the same condition as the hook of the test before, though this
    // test makes room on the disk before it quits.
    Files::InterceptWrites([&](Files::WriteStep step, const std::string&) {
        return !full || step != Files::WriteStep::Write ||
               (Application::IsQuitting() && !FindComponent<QvSceneInitializer>());
    });
    const std::int64_t fox = Summon("fox_adult", {17, -2})->PropsID();
    const auto inTheLift = [&] {
        const Ref<QvPropsContainer> holder =
            HolderOf(QvSceneCharactersPropsController::Instance()->CreateOrGetCharacter(fox));
        return holder && holder->Name() == "Lift";
    };
    ASSERT_TRUE(inTheLift());
    game->Go("TestAttic");
    // Makes sure that the lift's file is in memory alone. If it had reached the disk, the next
    // check would prove nothing about kept files.
    ASSERT_FALSE(folder.Has("data/files/TestLift.qv0"));
    EXPECT_TRUE(inTheLift());
    full = false;
    Quit();
    Files::InterceptWrites({});
    Launch("TestAttic");
    EXPECT_TRUE(inTheLift());
    EXPECT_FALSE(Logged("QvCharactersMain.qv1: the"));
    EXPECT_FALSE(folder.Has("data/files/QvCharactersMain.qv1.bad"));
}

// After a full disk, what was kept goes in the first change that works, a floor's or that of a file saved on its own:
// a kill at any of its steps, or a write that fails there, leaves the files all old or all new. Otherwise a thing moved
// from a hand to a shelf could end in neither.
TEST_F(SavesTest, WhatAFullDiskKeptGoesInTheNextChangeSoAKillAtAnyStepLeavesTheFilesAllOldOrAllNew) {
    MakeFusedFloor();
    Launch("Fused");
    HandALemon();
    // The visit to the attic and the launch after it save the house with the lemon still in the
    // hand, before the disk fills up.
    game->Go("TestAttic");
    Launch("Fused");
    WatchTheDisk();
    full = Everything;
    // The move that must not be split: in the files on the disk the lemon is in the fox's hand,
    // and in the floor kept in memory it is on the shelf.
    Carry(ItemsNamed("lemon").at(0), {6, 1.6f});
    ASSERT_EQ(HolderOf(ItemsNamed("lemon").at(0))->Name(), "Books");
    game->Go("TestAttic");
    full = nullptr;
    const auto old = HouseFiles();

    for (const bool onItsOwn : {false, true}) {
        SCOPED_TRACE(onItsOwn ? "the switches saved on their own" : "the next floor's save");
        const auto store = QvWorldSwitchersStorage::Instance();
        // Turning the switch to its other state, 0 to 1 or 1 to 0, makes sure that the switches'
        // file has new bytes to write.
        if (onItsOwn) store->SetSwitcherState("HousePower", 1 - store->GetSwitcherState("HousePower"));
        const auto save = [&] { onItsOwn ? store->Serialize() : FindComponent<QvSceneInitializer>()->SaveSceneData(); };
        // A change that goes through counts its steps and shows what it writes.
        Restore(old);
        // The save runs in a forked process, which has its own copy of the game's memory. What it
        // writes out and then forgets is still kept in the test's own process, and the runs below
        // need it. The disk is shared by both, so the files are restored before each run.
        const pid_t counting = fork();
        if (counting == 0) {
            int steps = 0;
            Files::InterceptWrites([&](Files::WriteStep, const std::string&) { return ++steps > 0; });
            save();
            // The number of steps travels back as the exit status, which carries values from 0 to
            // 255. `_exit` leaves at once, so the child runs none of the test's or the game's
            // cleanup.
            _exit(steps);
        }
        int status = 0;
        ASSERT_EQ(waitpid(counting, &status, 0), counting);
        ASSERT_TRUE(WIFEXITED(status));
        const int steps = WEXITSTATUS(status);
        // Read after the child has ended, so these are the files of a change that went through
        // whole, and the measure of "all new" below.
        const auto fresh = HouseFiles();
        EXPECT_NE(fresh.at("TestFloor.qv0"), old.at("TestFloor.qv0")) << "the kept floor is written";
        const std::string own = onItsOwn ? "QvWorldSwitcher.qvw" : "QvCharactersScene.qv0";
        EXPECT_NE(fresh.at(own), old.at(own)) << "and what the change itself saves";

        for (int fatalStep = 0; fatalStep < steps; ++fatalStep) {
            for (const bool kill : {false, true}) {
                Restore(old);
                // Without a kill there is no fork and `child` is 0, so the block below runs in the
                // test itself. With a kill it runs in the forked process, and the parent goes on
                // to wait.
                const pid_t child = kill ? fork() : 0;
                if (child == 0) {
                    // Counts the steps from 0 and stops at one of them: with `fatalStep` 2, steps
                    // 0 and 1 pass, and step 2 fails or ends the process. In a run without a kill
                    // the later steps are allowed again, so it is a single failure that is tested.
                    Files::InterceptWrites([&, step = 0](Files::WriteStep, const std::string&) mutable {
                        if (step == fatalStep && kill) raise(SIGKILL);
                        return step++ != fatalStep;
                    });
                    save();
                    Files::InterceptWrites({});
                    // Reached if the save ended before the fatal step. The child then exits
                    // normally, WIFSIGNALED is false and the assertion below fails, so a step that
                    // does not exist cannot pass for a tested one.
                    if (kill) _exit(0);
                }
                ASSERT_TRUE(!kill || (waitpid(child, &status, 0) == child && WIFSIGNALED(status)));
                Files::FinishInterruptedChange();  // as the next launch does
                const auto files = HouseFiles();
                EXPECT_TRUE(files == old || files == fresh)
                    << "step " << fatalStep << " of " << steps << (kill ? ", killed" : ", failed");
            }
        }
    }
}

// Each time play cannot be saved, the log says so once, and each time it can be again; and as the game closes, that
// what is kept could not be written. For a floor's change, and for a file saved on its own.
TEST_F(SavesTest, TheLogSaysEachTimeThatPlayCannotBeSavedAndThatItCanAgain) {
    folder.Write("assets/scenes/Fuses.json", R"({"objects": [{"name": "Switches", "components":
        {"QvWorldSwitchersStorage": {"_switchers": [{"_name": "A", "_state": 1}]}}}]})");
    for (const char* scene : {"TestFloor", "Fuses"}) {
        SCOPED_TRACE(scene);
        Launch(scene);
        // Past the first second, before which a pause does not save a floor.
        game->Wait(1.5);
        WatchTheDisk();
        // Sets the disk, goes to the background and back, and returns the lines of that one pause.
        // TakeLog hands them over once, so the next call starts with an empty log and the counts
        // do not add up.
        const auto pause = [&](bool fullDisk) {
            full = fullDisk ? Everything : nullptr;
            game->Pause();
            game->Resume();
            return game->TakeLog();
        };
        // Two rounds, because a warning given once for the whole run would pass the first and fail
        // the second.
        for (const int time : {1, 2}) {
            SCOPED_TRACE(time);
            EXPECT_EQ(Count(pause(true), "Play cannot be saved now"), 1);
            EXPECT_EQ(Count(pause(false), "Play can be saved again"), 1);
        }
        pause(true);
        std::vector<LogLine> closing;
        // The line is expected while the game closes, so the lines are collected as they are
        // written.
        Log::OnLine().Add([&](const LogLine& line) { closing.push_back(line); });
        Quit();
        EXPECT_EQ(Count(closing, "Play could not be saved before the game closed"), 1);
    }
}

// What a full disk kept is written once, in the first change that works: a change that fails keeps it for the next,
// and where a change writes the same file, the change's newer bytes are the ones that stay.
TEST_F(SavesTest, WhatAFullDiskKeptWaitsThroughAFailedChangeAndGivesWayToNewerBytes) {
    Launch("TestFloor");
    HandALemon();
    Launch("TestFloor");
    WatchTheDisk();
    full = Everything;
    Carry(ItemsNamed("lemon").at(0), {6, 1.6f});
    game->Go("TestAttic");
    // Only the kept files cannot be written: the attic's change waits, and they with it.
    full = [](const std::string& path) { return path.ends_with("/TestFloor.qv0"); };
    // Should fail as a whole: the floor kept from before goes into the attic's change, and its
    // file is still refused.
    LoseFocus();
    full = nullptr;
    LoseFocus();
    game->Go("TestFloor");
    ASSERT_EQ(ItemsNamed("lemon").size(), 1u);
    EXPECT_EQ(HolderOf(ItemsNamed("lemon").at(0))->Name(), "Books");

    const auto pear = ItemsNamed("pear").at(0);
    // Two places for one pear: x = 2 is kept in memory as it cannot be written, and x = -2 goes to
    // the disk with the save that works. If the kept bytes were written after the newer ones, the
    // pear would come back at 2.
    full = Everything;
    Carry(pear, {2, 0});
    LoseFocus();
    Carry(pear, {-2, -4});
    full = nullptr;
    LoseFocus();
    EXPECT_TRUE(AppSaveLoad::LoadBinary("TestFloor.qv0") == Saved("TestFloor.qv0")) << "nothing older is kept of it";
    // Ends without the closing save, which would write the floor once more and hide a wrong order.
    Abandon();
    Launch("TestFloor");
    ASSERT_EQ(ItemsNamed("lemon").size(), 1u);
    EXPECT_EQ(HolderOf(ItemsNamed("lemon").at(0))->Name(), "Books");
    ASSERT_EQ(ItemsNamed("pear").size(), 1u);
    EXPECT_NEAR(ItemsNamed("pear").at(0)->GetTransform()->Position().x, -2, 0.3) << "where it was moved last";
}

// The switches saved on their own, with no floor saving, are kept when they cannot be written, like a floor's files.
TEST_F(SavesTest, SwitchesSavedOnTheirOwnAreKeptWhenTheyCannotBeWritten) {
    Launch("TestAttic");
    WatchTheDisk();
    full = Everything;
    const auto store = QvWorldSwitchersStorage::Instance();
    store->SetSwitcherState("HousePower", 0);
    // Fails on the full disk, and nothing sets the switch again after it. The state 0 can
    // therefore reach the disk just by being kept and taken along by the floor's save below.
    store->Serialize();
    full = nullptr;
    FindComponent<QvSceneInitializer>()->SaveSceneData();
    Abandon();
    Launch("TestAttic");
    EXPECT_EQ(QvWorldSwitchersStorage::Instance()->GetSwitcherState("HousePower"), 0);
}

// What is deleted is no longer kept: neither the files a floor deletes nor those of the menu's red button come back.
TEST_F(SavesTest, SavesThatAreDeletedAreNoLongerKept) {
    Launch("TestFloor");
    Spawn("fruit/lemon", {2, 0});
    // Let go inside the lift, so that the lift's file has something in it that must not come back.
    Spawn("fruit/pear", {16.5f, -2});
    ASSERT_EQ(HolderOf(ItemsNamed("pear").at(0))->Name(), "Lift");
    Launch("TestFloor");
    WatchTheDisk();
    full = Everything;
    Carry(ItemsNamed("lemon").at(0), {6, 1.6f});
    // Fails on the full disk, so the floor is now both on the disk, in its older form, and kept in
    // memory. Deleting has to remove it from both.
    LoseFocus();
    FindComponent<QvSceneInitializer>()->DeleteSavesWithCharacters();
    for (const auto& [name, bytes] : FloorFiles()) {
        EXPECT_EQ(bytes, "") << name;
        // Asks through the game's own reading and not the folder, as it would still return kept
        // bytes after the file is gone.
        EXPECT_FALSE(AppSaveLoad::LoadBinary(name)) << name << " is still kept";
    }

    game->Go("MainMenu");
    FindComponent<QvSaveRemover>()->Restart();
    // Room is made on the disk after both deletions, so anything still kept could now be written
    // and would bring the fruit back.
    full = nullptr;
    game->Go("TestFloor");
    EXPECT_TRUE(ItemsNamed("lemon").empty());
    EXPECT_TRUE(ItemsNamed("pear").empty());
}

TEST_F(SavesTest, AThingThatNoPlaceClaimsFallsToAPlace) {
    Launch("TestFloor");
    // The pear is spawned just to learn its type id, which the handmade record needs to be made
    // into a pear.
    const std::int64_t pear = Spawn("fruit/pear", {2, 0})->PropsTypeID();
    Quit();
    // One item with id 7, in the air at (2, 3), and an empty list of containers, so nothing in the
    // file says where it belongs.
    folder.Write("data/files/TestFloor.qv0", ItemsFile{{ItemRecord{pear, 7, {2, 3, 0}}}, {}}.Encode());
    Launch("TestFloor");
    ASSERT_TRUE(Take().contains(7));
    EXPECT_TRUE(Take().at(7).container);
}

TEST_F(SavesTest, AFileThatPutsTwoBowlsInsideEachOtherStillLoads) {
    Launch("TestFloor");
    const std::int64_t bowl = Spawn("dishes/fruit_bowl", {2, 0})->PropsTypeID();
    Quit();
    // Bowl 1 lists bowl 2 and itself, and bowl 2 lists bowl 1. A loader that followed the contents
    // down without a check would not come to an end.
    const ItemsFile cycle{{ItemRecord{bowl, 1}, ItemRecord{bowl, 2}},
                          {ContainerRecord{1, {{2}, {1}}}, ContainerRecord{2, {{1}}}}};
    folder.Write("data/files/TestFloor.qv0", cycle.Encode());
    Launch("TestFloor");
    // The second launch reads what the game saved after it dealt with the circle, so that result
    // has to load as well, with both bowls in it.
    Launch("TestFloor");
    EXPECT_EQ(ItemsNamed("fruit_bowl").size(), 2u);
}

TEST_F(SavesTest, ASaveDuringTheLoadIsSkipped) {
    Launch("TestFloor");
    MakeAMess();
    const Snapshot before = Take();
    // Leaving the floor writes its files, and the load below reads them back.
    game->Go("TestAttic");
    SceneManager::LoadNow("TestFloor");
    // Steps one frame at a time and asks for a save in each until the floor has started. A save
    // that went through in between would write a floor with part of its things.
    for (const auto floor = FindComponent<QvSceneInitializer>(); !floor->HasStarted(); game->Step()) {
        Files::InterceptWrites([](Files::WriteStep, const std::string& path) {
            EXPECT_THAT(path, testing::Not(testing::HasSubstr(".qv0")));
            // The write is allowed even when the check above has failed, so what a premature save
            // loses also shows in the comparison at the end.
            return true;
        });
        floor->SaveSceneData();
    }
    Files::InterceptWrites({});
    game->Wait(2);
    ExpectSame(before, Take());
}

// The lift's things are made a couple of frames before the lift takes them back, and a finger may get there first.
TEST_F(SavesTest, AThingTakenWhileItsFloorLoadsEndsInOnePlace) {
    // Saves under TestFloor like the fused floor. The view is moved to x = 14 so that the lift,
    // where the lemon lies at 16.5, can be reached with a finger.
    folder.Write("assets/scenes/AtTheLift.json", R"({"objects": [
      {"template": "floor/floor", "with": {"scene": "TestFloor", "id": 900000, "travelling": ["Room/Lift"],
                                           "view": [14, 0]}},
      {"template": "test_room"}]})");
    Launch("AtTheLift");
    ASSERT_EQ(HolderOf(Spawn("fruit/lemon", {16.5f, -2}))->Name(), "Lift");
    const auto hand = Summon("fox_adult", {11.5f, -4})->RightHandContainer();
    const std::int64_t handId = hand->ContainerID();
    Quit();

    options.firstScene = "AtTheLift";
    // Started directly, as the test needs the frames between the lemon being made and the floor
    // having started.
    game.emplace(options);
    const auto floor = FindComponent<QvSceneInitializer>();
    ASSERT_TRUE(game->WaitUntil([] { return !ItemsNamed("lemon").empty(); }));
    const auto lemon = ItemsNamed("lemon").at(0);
    // This and the next line pin down the moment that matters: the lemon exists, but the lift has
    // not taken it back. Without them a faster load would let the test pass without testing
    // anything.
    ASSERT_FALSE(floor->HasStarted());
    ASSERT_FALSE(HolderOf(lemon)) << "not yet back in the lift";
    const Vec2 at = Reach(lemon->GetObject());
    game->Down(at);
    // Screen points run down from the top, so this pulls the lemon 20 points up, which makes the
    // touch a grab.
    game->Move(at - Vec2(0, 20));
    ASSERT_TRUE(lemon->GetComponent<OrlPropsAdaptor>()->IsGrabbed());
    ASSERT_TRUE(game->WaitUntil([&] { return floor->HasStarted(); }));

    const auto fox = FindComponents<QvCharacterData>().at(0);
    game->Slide(Driver::WorldToScreen(Vec2(fox->RightHandContainer()->GetTransform()->Position())), 0.5);
    game->Wait(0.2);
    game->Up();
    game->Wait(2.2);
    // Asks every container, inactive ones too, because the lemon could be listed by the lift and
    // the hand at once, and HolderOf gives a single holder.
    std::vector<std::string> holders;
    for (const auto& container : FindComponents<QvPropsContainer>(Search::IncludeInactive)) {
        if (container->ContainsProps(lemon->PropsID())) holders.push_back(container->Name());
    }
    EXPECT_THAT(holders, testing::ElementsAre(fox->RightHandContainer()->Name()));

    Launch("AtTheLift");
    ASSERT_EQ(ItemsNamed("lemon").size(), 1u);
    EXPECT_EQ(HolderOf(ItemsNamed("lemon").at(0))->ContainerID(), handId);
}

// The floor's things are back a few frames before the lift's file is read, and a finger may let one go in the lift
// then: the lift, taking back what it held, goes on listing that one too, and takes it along.
TEST_F(SavesTest, AThingLetGoInTheLiftWhileItsFloorLoadsStaysInTheLiftAndTravels) {
    Launch("Hypermarket_Floor_01");
    // Looks the cabin up at each call, since the object is another one after each launch and on
    // each floor.
    const auto cabin = [] { return SceneObject::Find("Greengrocer/Lift/Cabin")->GetComponent<QvPropsContainer>(); };
    const Vec2 inside = Vec2(cabin()->GetTransform()->Position()) + Vec2(0, 1);
    ASSERT_EQ(HolderOf(Spawn("fruit/lemon", inside)), cabin()) << "so that the lift's file has something to put back";
    Quit();

    options.firstScene = "Hypermarket_Floor_01";
    game.emplace(options);
    const auto floor = FindComponent<QvSceneInitializer>();
    ASSERT_TRUE(game->WaitUntil([] { return !ItemsNamed("lemon").empty(); }));
    ASSERT_FALSE(HolderOf(ItemsNamed("lemon").at(0))) << "not yet back in the lift";
    ASSERT_FALSE(ItemsNamed("lettuce").empty());
    const auto lettuce = ItemsNamed("lettuce").at(0);
    // Grabbed, moved and let go with no frame in between, so the lettuce is in the cabin before
    // the floor can get any further with its load.
    lettuce->Grab(lettuce, &UncheckedArgs);
    lettuce->GetTransform()->SetPosition({inside, PropsMoveTController::GrabZ});
    lettuce->Release(lettuce, &EmptyArgs);
    ASSERT_EQ(HolderOf(lettuce), cabin());
    // From here the lift has read its file and put the lemon back. The lettuce, which that file
    // does not mention, must have stayed listed through it.
    ASSERT_TRUE(game->WaitUntil([&] { return floor->HasStarted(); }));
    game->Wait(2);

    const auto holders = [](Ref<QvPropsData> thing) {
        std::vector<std::string> found;
        for (const auto& container : FindComponents<QvPropsContainer>(Search::IncludeInactive)) {
            if (container->ContainsProps(thing->PropsID())) found.push_back(container->GetObject()->Path());
        }
        return found;
    };
    EXPECT_THAT(holders(lettuce), testing::ElementsAre("Greengrocer/Lift/Cabin"));
    EXPECT_EQ(HolderOf(ItemsNamed("lemon").at(0)), cabin());
    const std::int64_t id = lettuce->PropsID();
    // Noted before the ride: the cabin on the next floor is another object but has the same
    // container id, and that is how the lettuce is shown to be in the same lift.
    const std::int64_t lift = cabin()->ContainerID();
    game->Tap(Reach(cabin()->GetTransform()->Parent()->Find("up")->GetObject()));
    ASSERT_TRUE(game->WaitUntil([] { return SceneLoaderBase::IsSceneActive("Hypermarket_Floor_02"); }));
    // The scene is active some frames before its floor has started, and the lift's contents are to
    // be looked at after that.
    ASSERT_TRUE(game->WaitUntil([] { return FindComponent<QvSceneInitializer>()->HasStarted(); }));
    game->Wait(1.5);
    const auto rode = QvScenePropsController::Instance()->GetProps(id);
    ASSERT_TRUE(rode) << "the lift left it behind";
    EXPECT_THAT(holders(rode), testing::ElementsAre(testing::EndsWith("/Lift/Cabin")));
    EXPECT_EQ(HolderOf(rode)->ContainerID(), lift);
}

TEST_F(SavesTest, AFailedWriteOrAKillAtAnyStepLeavesTheFilesAllOldOrAllNew) {
    Launch("TestFloor");
    Spawn("fruit/pear", {2, 0});
    Launch("TestFloor");
    const auto old = FloorFiles();
    MakeAMess();
    const auto floor = FindComponent<QvSceneInitializer>();
    floor->SaveSceneData();
    // The floor is not played on after this, so each save below should produce these same bytes,
    // and a result can be compared with them exactly.
    const auto fresh = FloorFiles();

    // Four steps for each file and for the journal that makes them one change.
    for (int fatalStep = 0; fatalStep < 4 * (std::ssize(old) + 1); ++fatalStep) {
        // With five files this makes 4 * 6 = 24 steps, 0 to 23, and each is tried once as a write
        // that fails and once as a kill. The number has to be right for the kills: a step that is
        // not reached lets the child exit normally and fails the assertion below.
        for (const bool kill : {false, true}) {
            for (const auto& [name, bytes] : old) folder.Write("data/files/" + name, bytes);
            const pid_t child = kill ? fork() : 0;
            if (child == 0) {
                Files::InterceptWrites([&, step = 0](Files::WriteStep, const std::string&) mutable {
                    if (step == fatalStep && kill) raise(SIGKILL);
                    return step++ != fatalStep;
                });
                floor->SaveSceneData();
                Files::InterceptWrites({});
                if (kill) _exit(0);
            }
            int status = 0;
            ASSERT_TRUE(!kill || (waitpid(child, &status, 0) == child && WIFSIGNALED(status)));
            Files::FinishInterruptedChange();  // as the next launch does
            const auto files = FloorFiles();
            EXPECT_TRUE(files == old || files == fresh) << "step " << fatalStep << (kill ? ", killed" : ", failed");
        }
    }
    EXPECT_TRUE(Logged("Cannot write"));
}

TEST_F(SavesTest, AFloorSavesOnEveryPauseAfterTheFirstSecondUnlessItIsMarkedNotTo) {
    options.firstScene = "TestFloor";
    game.emplace(options);
    const auto floor = FindComponent<QvSceneInitializer>();
    int saves = 0;
    floor->OnSceneSaveComplete.Add([&] { ++saves; });
    // The floor has to be up well before 0.9 seconds, or the pause at that time would show no save
    // just because the load was not over.
    ASSERT_TRUE(game->WaitUntil([&] { return floor->HasStarted(); }, 0.5));
    // Waits for a time on the game's clock, not for a stretch of time, so the second call with 1.1
    // pauses at once. It returns the saves since the last call and sets the count back to 0.
    const auto pauseAt = [&](double seconds) {
        EXPECT_TRUE(game->WaitUntil([&] { return Time::Now() >= seconds; }));
        game->Pause();
        game->Resume();
        return std::exchange(saves, 0);
    };
    EXPECT_EQ(pauseAt(0.9), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "data/files/TestFloor.qv0"));
    EXPECT_EQ(pauseAt(1.1), 2) << "once for the pause and once for the focus";
    EXPECT_EQ(pauseAt(1.1), 2) << "however little time has passed since";
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_EQ(saves, 1) << "a loss of focus alone";

    Spawn("fruit/pear", {2, 0});
    Quit();
    const auto saved = FloorFiles();
    // The same floor and the same files, but marked not to save. It still reads them, so the pear
    // must be there, while the lemon added below must leave no trace in the files.
    folder.Write("assets/scenes/Unsaved.json", R"({"objects": [
      {"template": "floor/floor", "with": {"scene": "TestFloor", "id": 900000, "travelling": ["Room/Lift"]},
       "components": {"QvSceneInitializer": {"_notSave": true}}},
      {"template": "test_room"}]})");
    Launch("Unsaved");
    EXPECT_EQ(ItemsNamed("pear").size(), 1u) << "it loads what the floor saved";
    Spawn("fruit/lemon", {4, 0});
    game->Pause();
    Quit();
    EXPECT_EQ(FloorFiles(), saved);
}

TEST_F(SavesTest, WorldSwitchesAreKeptAndADamagedFileLeavesTheDesignedOnes) {
    folder.Write("assets/scenes/Fuses.json", R"({"objects": [{"name": "Switches", "components":
        {"QvWorldSwitchersStorage": {"_switchers": [{"_name": "A", "_state": 1}]}}}]})");
    Launch("Fuses");
    game->Wait(1.5);
    QvWorldSwitchersStorage::Instance()->SetSwitcherState("A", 0);
    Launch("Fuses");
    EXPECT_EQ(QvWorldSwitchersStorage::Instance()->GetSwitcherState("A"), 0);
    const std::string bytes = Saved("QvWorldSwitcher.qvw");
    // Seventeen bytes: 4 for the version, 4 for the count, 4 for the length of the name, 1 for the
    // `A` and 4 for its state, 0. The size is given because the text contains zero bytes.
    EXPECT_EQ(bytes, std::string("\1\0\0\0\1\0\0\0\1\0\0\0A\0\0\0\0", 17));

    Quit();
    folder.Write("data/files/QvWorldSwitcher.qvw", bytes + "\1\2\3");
    Launch("Fuses");
    EXPECT_EQ(QvWorldSwitchersStorage::Instance()->GetSwitcherState("A"), 0);
    EXPECT_TRUE(Logged("QvWorldSwitcher.qvw has 3 bytes after its last record"));
    game->Wait(1.5);
    Quit();
    EXPECT_EQ(Saved("QvWorldSwitcher.qvw.bad"), bytes + "\1\2\3");
    EXPECT_EQ(Saved("QvWorldSwitcher.qvw"), bytes);

    Quit();
    // Fifteen bytes end in the middle of the state, which takes bytes 13 to 16. The switch cannot
    // be read and has its designed state, 1, and not the saved 0.
    folder.Write("data/files/QvWorldSwitcher.qvw", bytes.substr(0, 15));
    Launch("Fuses");
    EXPECT_EQ(QvWorldSwitchersStorage::Instance()->GetSwitcherState("A"), 1);
}

// When the floor and the switches save at the same moment, they change together: a save that fails, or that a kill
// cuts short, leaves the fuse box and the house's power as they were together, and one that works leaves both new.
TEST_F(SavesTest, TheWorldSwitchesChangeWithTheFloorWhenBothSaveAtOnce) {
    MakeFusedFloor();
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "the floor is left" : "the game goes to the background");
        Launch("Fused");
        game->Wait(1.5);
        game->Pause();
        game->Resume();
        const auto saved = FloorFiles();
        const std::string switches = Saved("QvWorldSwitcher.qvw");
        ASSERT_FALSE(switches.empty());

        Spawn("fruit/pear", {2, 0});
        // The first round saves 0 and the second sets 1, so the switches' file has something new
        // to write in both.
        QvWorldSwitchersStorage::Instance()->SetSwitcherState("HousePower", leaving ? 1 : 0);
        Files::InterceptWrites(
            [](Files::WriteStep, const std::string& path) { return !path.ends_with("change.journal"); });
        if (leaving) {
            game->Go("TestAttic");
        } else {
            game->Pause();
            game->Resume();
        }
        // Writes work again before the game closes, so the state that was refused must reach the
        // disk with Quit.
        Files::InterceptWrites({});
        EXPECT_EQ(FloorFiles(), saved);
        EXPECT_EQ(Saved("QvWorldSwitcher.qvw"), switches);
        Quit();
        EXPECT_NE(Saved("QvWorldSwitcher.qvw"), switches) << "saved once writes work";
    }
    // Writes that work put them on the disk with that change: a kill right after it loses nothing.
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "the floor is left, then the game killed" : "to the background, then killed");
        Launch("Fused");
        game->Wait(1.5);
        // Taken from the present state, so that each round really changes the switch, whatever the
        // rounds before have left.
        const int turned = 1 - QvWorldSwitchersStorage::Instance()->GetSwitcherState("HousePower");
        QvWorldSwitchersStorage::Instance()->SetSwitcherState("HousePower", turned);
        if (leaving) {
            game->Go("TestAttic");
        } else {
            game->Pause();
            game->Resume();
        }
        // With the closing save shut out, the state can come back just from the save of the floor
        // change or of the pause.
        Abandon();
        Launch("Fused");
        EXPECT_EQ(QvWorldSwitchersStorage::Instance()->GetSwitcherState("HousePower"), turned);
    }
}

// One damage after another, each kept beside the copies of the earlier ones, and each warning names the copy made.
TEST_F(SavesTest, ADamagedWorldSwitchFileIsKeptWithAWarningThatSaysWhyAndNamesItsCopy) {
    folder.Write("assets/scenes/Fuses.json", R"({"objects": [{"name": "Switches", "components":
        {"QvWorldSwitchersStorage": {"_switchers": [{"_name": "A", "_state": 1}]}}}]})");
    // Switch B with state 2, then switch A with state 0: the second record starts at byte 17,
    // after 4 for the version, 4 for the count and 9 for the first record.
    const std::string whole = Fields(1, 2, std::string_view("B"), 2, std::string_view("A"), 0);
    // `a` is the state expected of switch A: 1 is the designed one, used when the file gives none,
    // and 0 is the file's. In the fourth case the first name is broken, but the record after it is
    // still read, so A is 0.
    const struct {
        std::string bytes;
        const char* why;
        int a;
        bool unreadable = false;
    } cases[] = {
        {whole.substr(0, 15), "QvWorldSwitcher.qvw is damaged: No 16 bytes at 8 in a packet of 15", 1},
        {whole.substr(0, 5), "QvWorldSwitcher.qvw holds 5 bytes, fewer than 8", 1},
        {Fields(2) + whole.substr(4), "QvWorldSwitcher.qvw is of version 2, not 1", 1},
        {Fields(1, 2, std::string_view("A\xFF"), 2) + whole.substr(17),
         "QvWorldSwitcher.qvw: the switch in place 1 cannot be read and is left out (its name is not UTF-8)", 0},
        {whole, "QvWorldSwitcher.qvw cannot be read", 1, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& test = cases[i];
        SCOPED_TRACE(test.why);
        // The copies are not removed between the cases, so the names go on from `.bad` for the
        // first to `.bad2` and up to `.bad5`.
        const std::string copy = "QvWorldSwitcher.qvw.bad" + (i == 0 ? "" : std::to_string(i + 1));
        Quit();
        folder.Write("data/files/QvWorldSwitcher.qvw", test.bytes);
        // The switches are read as the first scene that holds them opens.
        Launch("Showcase");
        if (test.unreadable)
            Files::InterceptReads([](const std::string& path) { return !path.ends_with("/QvWorldSwitcher.qvw"); });
        // The read hook is set after the first scene is up and before this line, so that it meets
        // the one read of the switches.
        game->Go("Fuses");
        Files::InterceptReads({});
        EXPECT_EQ(QvWorldSwitchersStorage::Instance()->GetSwitcherState("A"), test.a);
        EXPECT_TRUE(Logged(std::string(test.why) + "; the file is kept as " + copy + " at the next save"));
        game->Wait(1.5);
        Quit();
        EXPECT_EQ(Saved(copy), test.bytes);
    }
    EXPECT_TRUE(Logged("Incorrect file or filename QvWorldSwitcher.qvw")) << "the line of old stays";
}

// A file that counts no switches holds nothing to read, and is no damage; a file whose switches were read says so,
// even when none of them could be used.
TEST_F(SavesTest, AWorldSwitchFileOfNoSwitchesIsNoDamageAndOneWhoseSwitchesWereReadSaysItLoaded) {
    folder.Write("assets/scenes/Fuses.json", R"({"objects": [{"name": "Switches", "components":
        {"QvWorldSwitchersStorage": {"_switchers": [{"_name": "A", "_state": 1}]}}}]})");
    // Counts of zero and below end the reading with no warning and no copy. The last two cases do
    // have records, one without a name and one whose name is not UTF-8, and each of these brings
    // one warning.
    const struct {
        std::string bytes;
        int warnings;
    } cases[] = {
        {Fields(1, 0), 0},
        {Fields(1, -1), 0},
        {Fields(1, std::numeric_limits<std::int32_t>::min()), 0},
        {Fields(1, 1, std::string_view(""), 0), 1},
        {Fields(1, 2, std::string_view("A\xFF"), 0, std::string_view(""), 0), 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.bytes));
        Quit();
        folder.Write("data/files/QvWorldSwitcher.qvw", test.bytes);
        std::filesystem::remove(folder / "data/files/QvWorldSwitcher.qvw.bad");
        Launch("Fuses");
        // Taken once into a list, because two different counts are made from the same lines.
        const std::vector<LogLine> lines = game->TakeLog();
        const auto logged = [&](std::string_view text) {
            return std::ranges::count_if(lines, [&](const LogLine& line) { return line.text.starts_with(text); });
        };
        EXPECT_EQ(QvWorldSwitchersStorage::Instance()->GetSwitcherState("A"), 1);
        EXPECT_EQ(logged("QvWorldSwitcher.qvw"), test.warnings);
        // Expected as soon as records were read, even if each of them was left out. So it goes
        // with the warnings here and is absent for the three files without records.
        EXPECT_EQ(logged("World switchers load complete"), test.warnings > 0 ? 1 : 0);
        game->Wait(1.5);
        Quit();
        EXPECT_EQ(folder.Has("data/files/QvWorldSwitcher.qvw.bad"), test.warnings > 0);
    }
}

TEST_F(SavesTest, AWorldSwitchFileOfManyNamesIsReadInTimeAndWrittenBackInItsOrder) {
    folder.Write("assets/scenes/Fuses.json", R"({"objects": [{"name": "Switches", "components":
        {"QvWorldSwitchersStorage": {"_switchers": [{"_name": "A", "_state": 1}]}}}]})");
    // Enough to make the time tell: comparing each name with those before it would take about five
    // billion comparisons, which the limit of five seconds is there to catch.
    constexpr int Names = 100'000;
    const auto file = [](const std::vector<std::pair<std::string, int>>& switches) {
        Tiko3::BytePacketWriter writer(8, true);
        writer.Write(std::int32_t{1});
        writer.Write(static_cast<std::int32_t>(switches.size()));
        for (const auto& [name, state] : switches) {
            writer.Write(name);
            writer.Write(std::int32_t{state});
        }
        return writer.ToArray();
    };
    std::vector<std::pair<std::string, int>> named;
    for (int i = 0; i < Names; ++i) named.emplace_back(fmt::format("S{}", i), i % 3);
    std::vector<std::pair<std::string, int>> written = named;
    written.emplace_back("A", 0);
    // A second record for S7, which already stands in the list with state 7 % 3 = 1. The later
    // state must win, and the switch must not be written twice.
    written.emplace_back("S7", 5);
    folder.Write("data/files/QvWorldSwitcher.qvw", file(written));

    const auto start = std::chrono::steady_clock::now();
    Launch("Fuses");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const auto store = QvWorldSwitchersStorage::Instance();
    EXPECT_EQ(store->GetSwitcherState("A"), 0);
    EXPECT_EQ(store->GetSwitcherState("S7"), 5) << "the later of two records";
    EXPECT_EQ(store->GetSwitcherState(fmt::format("S{}", Names - 1)), (Names - 1) % 3);
    // `S` begins each of the numbered names but is none of them, so it must be unknown and give
    // -1.
    EXPECT_EQ(store->GetSwitcherState("S"), -1);

    game->Wait(1.5);
    Quit();
    named.insert(named.begin(), {"A", 0});
    // S7 has moved from index 7 to 8, because A was put in front. It keeps its first place in the
    // order and takes the state of its later record.
    named[8].second = 5;
    EXPECT_TRUE(Saved("QvWorldSwitcher.qvw") == file(named)) << "the designed switch first, then the file's order";
}

// A thing that a floor's files left in no place, kept at a root of what outlasts the floor, falls into a place once the
// next floor has loaded; one that is inactive there, as a template is, stays as it is.
TEST_F(SavesTest, ALooseThingKeptAcrossLoadsFallsToAPlaceAndAnInactiveOneStays) {
    Launch("TestFloor");
    const auto make = [](Vec2 at) {
        const auto thing = QvScenePropsController::Instance()->CreateOrGetInstance(
            Templates::Load<QvPropsData>("items/fruit/apple")->PropsTypeID());
        // The grab takes the apple out of any container. It is then put at a root of the scene and
        // kept across loads, so it reaches the next floor with no place to belong to.
        thing->Grab(thing, &UncheckedArgs);
        thing->GetTransform()->SetParent(nullptr);
        thing->GetTransform()->SetPosition({at, 0});
        thing->GetObject()->KeepAcrossLoads();
        return thing;
    };
    const auto loose = make({-2, 2});
    const auto inactive = make({2, 2});
    inactive->GetObject()->SetActive(false);

    // The floor is loaded again under the same name, so the name cannot tell when the new one is
    // there. This Ref turns false once the old initializer is gone, and the wait below relies on
    // that.
    const Ref<QvSceneInitializer> left = FindComponent<QvSceneInitializer>();
    SceneLoaderBase::SwitchToScene("TestFloor");
    ASSERT_TRUE(game->WaitUntil([&] {
        const auto floor = FindComponent<QvSceneInitializer>();
        return !left && floor && floor->HasStarted();
    }));
    game->Wait(2);
    ASSERT_TRUE(loose && inactive);
    ASSERT_TRUE(HolderOf(loose));
    EXPECT_EQ(HolderOf(loose)->Name(), "Ground");
    // No parent and exactly the old position: the inactive apple was neither put in a place nor
    // let fall.
    EXPECT_FALSE(inactive->GetTransform()->Parent());
    EXPECT_EQ(Vec2(inactive->GetTransform()->Position()), Vec2(2, 2));
}

}  // namespace
}  // namespace dollhouse
