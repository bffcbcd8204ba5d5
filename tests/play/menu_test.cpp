/*
 * Walks through the main menu by its named controls and checks what its pages do to language,
 * sound, preferences and save files. OpenMenu starts the game and waits for the play control;
 * Press and Enter then tap controls by name, and the checks read labels, the log and files in the
 * test's own folder. Calling OpenMenu again within a test is a restart on the same data. What
 * UseDevice sets must be in place before OpenMenu, since the options are handed over when the game
 * is built.
 */
#include <filesystem>

#include "engine/audio/audio_listener.h"
#include "engine/device/date_time.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "game/gates/code_checkers.h"
#include "tests/play/play_test.h"
#include "tests/support/project_dirs.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

class MenuTest : public PlayTest {
protected:
    void OpenMenu() {
        Launch();
        ASSERT_TRUE(game->WaitUntil([] { return Control("play").has_value(); }));
        game->Wait(1);
    }
    void Press(std::string_view control) {
        TapControl(control);
        game->Wait(0.5);
    }
    // Types the number digit by digit: 42 taps key-4 and then key-2. It must not be negative, or
    // the sign would be looked up as a key too.
    void Enter(int number) {
        for (const char digit : std::to_string(number)) TapControl(std::string("key-") + digit);
    }
    // The whole text has to match, so a label that merely contains the words does not count.
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(FindComponents<Text>(), [&](Ref<Text> label) { return label->GetText() == text; });
    }
};

TEST_F(MenuTest, PlayLeadsIntoTheHouseAndItsTune) {
    OpenMenu();
    EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("menu", false));
    const auto glow = Named<Image>("Menu/Garden/PlaySpot/Glow");
    EXPECT_EQ(glow->GetColor().a, 0);
    game->Wait(6);
    // Up to 2 more seconds are given to pass half strength, so the check does not hang on the
    // exact moment the wait ends.
    EXPECT_TRUE(game->WaitUntil([&] { return glow->GetColor().a > 0.5f; }, 2)) << "a while later the way in glows";
    TapControl("play");
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_TRUE(game->WaitUntil([] { return AudioControllerBase::IsSoundPlaying("house", false); }));
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("FirstFloor"));
    EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("menu", false));
}

TEST_F(MenuTest, BackKeyAsksInTheDevicesLanguageBeforeQuitting) {
    UseDevice(R"({"language": "Russian"})");
    OpenMenu();
    game->Press(Key::Escape);
    game->Wait(1);
    EXPECT_TRUE(Shows("Выйти из игры?"));
    // The question alone must not quit; only accepting it does.
    EXPECT_FALSE(Application::IsQuitRequested());
    Press("accept");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(MenuTest, LanguageAndMuteChangeAtOnceAndSurviveARestart) {
    UseDevice(R"({"language": "English"})");
    OpenMenu();
    // The order matters: each control is tapped on the page that the taps before it have left
    // open, and the texts below are then read without a restart.
    for (const char* control : {"settings", "sound", "quality-down", "language", "Russian"}) Press(control);
    for (const char* text : {"Настройки", "Кукольный дом", "Среднее", "Язык: Русский"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Control("update-languages")) << "bundle storage ships switched off";
    OpenMenu();
    // Read before the settings are opened, so the mute must have been applied by the start itself
    // and not by the page.
    EXPECT_EQ(AudioListener::Volume(), 0);
    Press("settings");
    EXPECT_TRUE(Shows("Среднее"));
}

TEST_F(MenuTest, BundleStorageNeedsOnlyItsSwitchToServeTheSoundsAndFlags) {
    const std::string shipped = Files::Read(SourceDir() + "/assets/settings/ProjectSettings.json").value();
    const std::string off = R"("asset_bundle_storage_enabled": false)";
    // Without this stop, a changed layout of the settings file would make the replace below throw
    // on a position of npos.
    ASSERT_NE(shipped.find(off), std::string::npos);
    // The test's asset folder stands first in assetDirs, ahead of the shipped one, so this changed
    // copy takes the place of the shipped settings and the source tree stays as it is.
    folder.Write(
        "assets/settings/ProjectSettings.json",
        std::string(shipped).replace(shipped.find(off), off.size(), R"("asset_bundle_storage_enabled": true)"));
    UseDevice(R"({"language": "English"})");
    OpenMenu();
    ASSERT_TRUE(LocalizationBundles::Current());
    EXPECT_TRUE(LocalizationManager::GetSound("button"));

    Press("settings");
    Press("language");
    Press("Russian");
    // The language does not have to change within the tap's own wait, and the flag is worth
    // reading only once it has.
    ASSERT_TRUE(game->WaitUntil([] { return LocalizationManager::GetLanguage() == Language::Russian; }));
    const auto flag = FindComponent<LangButton>()->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Name(), "flag") << "the one in the Russian bundle";

    Press("update-languages");
    // Both conditions are needed: a play control can be found while a level is still loading.
    EXPECT_TRUE(game->WaitUntil([] { return Control("play").has_value() && !SceneLoaderBase::IsLoadingLevel(); }));
    EXPECT_TRUE(LocalizationManager::GetSound("button"));
}

TEST_F(MenuTest, OnlyTheRightAnswerRemovesTheSaves) {
    OpenMenu();
    const std::string save = Files::PersistentFolder() + "/FirstFloor.qv0";
    // The save and the preference are put there by hand with the menu already open, so the test
    // knows they exist before the gate is tried.
    Files::Replace(save, "a house");
    Prefs::SetInt("IsQuest17", 1);
    Press("restart");
    const auto gate = FindComponent<MathCodeChacker>();
    const auto answer = SceneObject::Find("Menu/RestartGate/Card/Answer")->GetTransform();
    const Vec3 rest = answer->LocalPosition();
    // Flipping the lowest bit gives a wrong answer one away with the same number of digits: 12
    // becomes 13, and 13 becomes 12.
    Enter(gate->CurrentExample().Result() ^ 1);
    EXPECT_TRUE(game->WaitUntil([&] { return answer->LocalPosition() != rest; }, 0.3));
    game->Wait(1);
    EXPECT_TRUE(Files::Exists(save));
    // The example is asked for again, so this holds whether or not a wrong answer brings a new
    // one.
    Enter(gate->CurrentExample().Result());
    EXPECT_FALSE(Files::Exists(save));
    EXPECT_FALSE(Prefs::Has("IsQuest17"));
}

// Starting anew removes the game's save files and the copies it kept of damaged ones, each with a line; whatever else
// is in their folder stays, whether the folder is the game's own or one that it links to, such as a synced one.
TEST_F(MenuTest, StartingAnewRemovesOnlyTheSaveFiles) {
    // The order counts: entry 6, the .tmp file, is written a second time below once the menu is
    // open.
    const char* saves[] = {"FirstFloor.qv0",           "QvCharactersMain.qv1", "FirstFloor.qv3",
                           "QvWorldSwitcher.qvw",      "FirstFloor.qv0.bad",   "FirstFloor.qv3.bad2",
                           "QvCharactersScene.qv0.tmp"};
    const char* users[] = {"MyNotes.txt", "Report.odt", "FirstFloor.qv0 copy", "old.qv", "Resources/Bonus/mine.txt"};
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked to a synced folder" : "the game's own folder");
        // The second pass deletes the folder that the game of the first pass still runs on, so
        // that game has to be closed before anything is removed.
        Quit();
        std::filesystem::remove_all(folder / "data");
        std::filesystem::remove_all(folder / "synced");
        const std::string saved = linked ? "synced/" : "data/files/";
        if (linked) {
            std::filesystem::create_directories(folder / "synced");
            std::filesystem::create_directories(folder / "data");
            std::filesystem::create_symlink(folder / "synced", folder / "data/files");
        }
        for (const char* name : saves) folder.Write(saved + name, "the game's");
        for (const char* name : users) folder.Write(saved + name, "mine");
        folder.Write("outside.qv0", "mine");
        // The link is named like a save but leads outside the folder. Neither the link nor the
        // file it points to may go.
        std::filesystem::create_symlink(folder / "outside.qv0", folder / (saved + "Linked.qv0"));
        OpenMenu();
        // A file of a change that could not go in place yet, which would otherwise go in place at the next change.
        folder.Write(saved + saves[6], "the game's");
        Press("restart");
        Enter(FindComponent<MathCodeChacker>()->CurrentExample().Result());
        for (const char* name : saves) {
            EXPECT_FALSE(folder.Has(saved + name)) << name;
            EXPECT_TRUE(Logged("Removed " + Files::PersistentFolder() + "/" + name + " to start anew")) << name;
        }
        for (const char* name : users) EXPECT_EQ(folder.Read(saved + name), "mine") << name;
        EXPECT_TRUE(std::filesystem::is_symlink(folder / (saved + "Linked.qv0")));
        EXPECT_EQ(folder.Read("outside.qv0"), "mine");
    }
}

TEST_F(MenuTest, AChildsYearOfBirthKeepsTheLinksShut) {
    OpenMenu();
    Press("parents");
    // The fixture's clock stands in 2026, so 2015 is refused and 2014 opens the card. The two
    // years lie on either side of the limit.
    Enter(DateTime::Now().year - 11);
    game->Wait(1);
    EXPECT_FALSE(SceneObject::Find("Menu/Parents/Card"));
    Enter(DateTime::Now().year - 12);
    game->Wait(1);
    EXPECT_TRUE(SceneObject::Find("Menu/Parents/Card"));
    EXPECT_FALSE(Control("policy")) << "no address is shipped";
    Press("to-HomeADSBox");
    EXPECT_TRUE(game->WaitUntil([] { return Control("rewarded").has_value(); }));
    EXPECT_FALSE(Control("more-games")) << "no store address is shipped";
    // Covers the whole walk: neither the parents' card nor the page behind it has opened an
    // address.
    EXPECT_TRUE(Device::OpenedUrls().empty());
}

}  // namespace

}  // namespace dollhouse
