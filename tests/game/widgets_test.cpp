/*
 * Runs the game's interface behaviours in small scenes written inline: panels, scrolling pages,
 * sprite and progress images, fades, language flags and scene loaders. Tests reach a behaviour by
 * its object's name, call it, advance the app by frames or seconds, and read the outcome from the
 * visible components. Some write template or scene assets first, because the behaviours load those
 * by name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/ui/toggle.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/languages.h"
#include "game/flow/delay_starters.h"
#include "game/flow/fading_scene.h"
#include "game/flow/simple_scene_loader.h"
#include "game/register.h"
#include "game/widgets/auto_scroll.h"
#include "game/widgets/displays.h"
#include "game/widgets/panel_showers.h"
#include "game/widgets/progress_multi_image.h"
#include "tests/support/test_app.h"

namespace dollhouse {

namespace {

class Widgets : public testing::Test {
protected:
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // problems themselves.
    void TearDown() override { EXPECT_EQ(app.Problems(), std::vector<std::string>()); }

    TestApp app{RegisterGame};
};

TEST_F(Widgets, AHideDuringAShowIsDropped) {
    app.LoadScene(
        R"([{"name": "Panel", "components": {"RectTransform": {}, "PanelScaleShower": {"_duration": 0.5}}}])");
    const auto shower = Named<PanelShower>("Panel");
    shower->Show();
    // Comes before any of the half-second show has played. It is dropped, not put off, so the
    // panel is still there a second later, and a hide given after the show has finished works.
    shower->Hide();
    app.Run(1);
    EXPECT_TRUE(shower->IsActiveAndEnabled());
    shower->Hide();
    app.Run(1);
    EXPECT_FALSE(shower->IsActiveAndEnabled());
}

TEST_F(Widgets, AutoScrollGoesRoundItsPagesAndRestsOnASingleOne) {
    const std::pair<std::string, std::vector<int>> cases[] = {
        {R"({"name": "a"}, {"name": "b"}, {"name": "c"})", {1, 2, 0}}, {R"({"name": "a"})", {}}};
    for (const auto& [pages, expected] : cases) {
        app.LoadScene(R"([{"name": "View", "components": {"RectTransform": {}, "ScrollView": {"content": "Pages"},
            "AutoScroll": {"interval": 1}}, "children": [
            {"name": "Pages", "components": {"RectTransform": {"size": [300, 100]}}, "children": [)" +
                      pages + "]}]}]");
        std::vector<int> seen;
        Named<UI::AutoScroll>("View")->onScroll.Add([&](int page) { seen.push_back(page); });
        // Turns fall at 1, 2 and 3 seconds: from page 0 to 1, to 2 and back to 0. With a single
        // page there is nowhere to go, so no event is raised.
        app.Run(3.5f);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Widgets, ASpriteSwitcherWrapsAndIgnoresWhatItCannotShow) {
    app.LoadScene(
        R"([{"name": "Some", "components": {"Image": {}, "ImageSpriteSwitcher": {"sprites": ["ui/ring", null]}}},
        {"name": "None", "components": {"Image": {}, "ImageSpriteSwitcher": {}}}])");
    // An empty list has no length to wrap an index by, so this has to be a quiet no-op.
    Named<UI::ImageSpriteSwitcher>("None")->ChangeSprite(0);
    // With two entries, 2 comes round to 0, the ring. Then -1 is ignored; had it wrapped to the
    // null entry, no sprite would be left.
    for (int id : {2, -1}) Named<UI::ImageSpriteSwitcher>("Some")->ChangeSprite(id);
    EXPECT_TRUE(Named<Image>("Some")->GetSprite());
    // Index 3 comes round to 1, the null entry, and the image is made fully transparent instead of
    // being drawn without a sprite.
    Named<UI::ImageSpriteSwitcher>("Some")->ChangeSprite(3);
    EXPECT_EQ(Named<Image>("Some")->GetColor(), Color::Clear());
}

TEST_F(Widgets, ProgressFillsThePartsInTurn) {
    app.LoadScene(R"([{"name": "Part", "components": {"RectTransform": {}, "Image": {},
            "ProgressLoaderPart": {"_image": ".", "_bgrImage": "."}}},
        {"name": "Ring", "components": {"ProgressMultiImage": {"_partTemplate": "Part", "_loadersParts": 4}}}])");
    app.Step();
    const auto ring = Named<ProgressMultiImage>("Ring");
    // Spread over four parts, 0.6 makes 2.4: two full parts, the third at 0.4 and the last still
    // empty.
    ring->SetProgress(0.6f);
    const auto parts = ring->GetComponentsInChildren<Image>();
    EXPECT_NEAR(parts.at(2)->GetColor().a, 0.4, 1e-4);
    EXPECT_EQ(parts.at(3)->GetColor().a, 0);
}

TEST_F(Widgets, ADelayedStartUncoversTheSceneAfterAHold) {
    app.LoadScene(R"([{"name": "Cover", "components": {"Image": {},
        "FadingScene": {"_spriteObjects": ["."], "_durationIn": 1},
        "SceneDelayStarter": {"_events": [{"_framesDelay": 3, "OnDelayEvent": ".:FadingScene.FadeOut"}]}}}])");
    const auto cover = Named<Image>("Cover");
    // One frame short of the delay of three, so the cover must still block taps. The next step
    // starts the fade.
    app.Step(2);
    EXPECT_TRUE(cover->IsRaycastTarget());
    app.Step();
    // Taps pass through as soon as the fade begins, although the cover is still half opaque a
    // second later.
    EXPECT_FALSE(cover->IsRaycastTarget());
    app.Run(1);
    EXPECT_NEAR(cover->GetColor().a, 0.5, 0.03);
}

// What scenes kept from their making still loads, and its wired operations run and change nothing: no save is written.
TEST_F(Widgets, TheBehavioursLeftFromMakingAScenePlayAlongAndDoNothing) {
    app.LoadScene(R"([{"name": "Maker", "components": {"TweenSettingSetter": {}, "BeginTest": {},
        "TransformGizmos": {"_gizmoColor": "#ff00ff", "_gizmosSize": 0.05},
        "TestSceneInitializer": {}, "SceneDelayStarter": {"_events": [{"_framesDelay": 1, "OnDelayEvent": [
            ".:BeginTest.Begin", ".:TestSceneInitializer.LoadScene", ".:TestSceneInitializer.SaveScene"]}]}}}])");
    app.Run(0.5f);
    EXPECT_TRUE(Named<Transform>("Maker"));
    // An empty folder proves that the wired SaveScene call left no file behind.
    EXPECT_TRUE(std::filesystem::is_empty(Files::PersistentFolder()));
}

TEST_F(Widgets, SpawnedFlagsSwitchTheLanguageAndItsObjects) {
    // Fixes the starting language, so the first check does not depend on the device's own.
    Languages::SetLanguage(Language::English);
    // The button's toggle_template refers to this file, so it has to exist before SpawnToggles is
    // called.
    app.WriteAsset("templates/flag.json",
                   R"({"components": {"RectTransform": {}, "Image": {}, "Toggle": {}, "LangToggle": {}}})");
    app.LoadScene(R"([{"name": "Ru"}, {"name": "Eu"}, {"name": "Ch"}, {"name": "RuPicture"}, {"name": "EnPicture"},
        {"name": "Flags", "components": {"RectTransform": {}, "ToggleGroup": {}}},
        {"name": "Button", "components": {"RectTransform": {}, "Image": {},
            "LangButton": {"lang_array": ["flags/English", "flags/Russian"], "toggles_parrent": "Flags", "toggle_template": "template:flag"},
            "LanguageGOSetter": {"RU_root": "Ru", "EU_root": "Eu", "CH_root": "Ch"},
            "LocalizationImages": {"Ru": "RuPicture", "EN": "EnPicture"}}}])");
    // Lists the objects that can be found, in a fixed order and with a space after each name,
    // which is why the expected texts end in a space.
    const auto shown = [] {
        std::string names;
        for (const std::string name : {"Ru", "Eu", "Ch", "RuPicture", "EnPicture"})
            names += SceneObject::Find(name) ? name + " " : "";
        return names;
    };
    Named<LangButton>("Button")->SpawnToggles();
    app.Step();
    EXPECT_EQ(shown(), "Eu EnPicture ");
    // Takes effect within the call, as no step follows before the checks. The toggle group turns
    // the English flag off in the same move.
    Named<Toggle>("Flags/Russian")->SetOn(true);
    EXPECT_EQ(shown(), "Ru RuPicture ");
    EXPECT_FALSE(Named<Toggle>("Flags/English")->IsOn());
}

TEST_F(Widgets, TheSimpleLoaderStepsBackToTheSceneItLoadedBefore) {
    // Builds a scene whose only object is a loader bound for the given index. As the loop below
    // shows, 5 leads to Basement and 6 to FirstFloor; the 7 given to FirstFloor is not followed,
    // since the test steps back from there.
    const auto leadsTo = [](int index) {
        return R"([{"name": "Loader", "components": {"SimpleSceneLoader": {"_delay": 0.5, "_sceneID": )" +
               std::to_string(index) + "}}}]";
    };
    // The loader waits half a second and loading takes frames, so the app is run until the scene
    // is active. The result is false if it never gets there.
    const auto arrives = [&](const std::string& scene) {
        return app.RunUntil([&] { return SceneLoader::IsSceneActive(scene); });
    };
    app.WriteAsset("scenes/Basement.json", R"({"objects": )" + leadsTo(6) + "}");
    app.WriteAsset("scenes/FirstFloor.json", R"({"objects": )" + leadsTo(7) + "}");
    app.LoadScene(leadsTo(5));
    for (const char* scene : {"Basement", "FirstFloor"}) {
        // Looked up again on each pass, because every scene brings a Loader of its own.
        Named<SimpleSceneLoader>("Loader")->InternalLoadScene();
        ASSERT_TRUE(arrives(scene)) << scene;
    }
    Named<SimpleSceneLoader>("Loader")->LoadPreviousScene();
    EXPECT_TRUE(arrives("Basement"));
}

}  // namespace

}  // namespace dollhouse
