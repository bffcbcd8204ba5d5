/*
 * Runs the whole way of asset bundles against a local HTTPS server: building, downloading,
 * caching, choosing by language and scene, and failing. Publish builds the bundles and serves
 * them, UseStorage writes the settings, and Start launches the app and waits for the Home scene.
 * Settings are read on launch, so tests write them between Publish and Start. Asked counts the
 * server's requests, which is how a test tells a download from a use of the cache. Fetch loads a
 * single bundle without the manager.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/event_system.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/core/vyr_debug.h"
#include "framework/register.h"
#include "framework/services/bundles/bundle_builder.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "framework/services/testers/hidden_information.h"
#include "platform/mediation/mediation.h"
#include "tests/support/https_server.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

// A valid bundle for tests that care about the transfer and not about the contents. At 4000 equal
// characters it is still long enough to be cut off after 60 bytes.
const std::string Sound = AssetBundle::Pack({{"note.txt", std::string(4000, 'x')}});

struct Bundles : testing::Test {
    Bundles() {
        for (const std::string name : {"Home", "Away"})
            app.WriteAsset("scenes/" + name + ".json", R"({"objects": []})");
        app.WriteDevice(server.DeviceJson());
        app.options.firstScene = "InitScene";
        // Off by default, so that Publish can launch the app before the server has anything to
        // offer.
        UseStorage(false);
    }

    // Writes files only and takes effect with the next launch. The version 3 set here is the
    // folder 3 in the served paths and the FromVersion(3) of the cache checks.
    void UseStorage(bool enabled, const std::string& bundleSettings = R"({"manifest_state": "CheckAll"})") {
        app.WriteAsset("settings/ProjectSettings.json",
                       fmt::format(R"({{"first_scene_name": "Home", "asset_bundle_storage_enabled": {},
                                        "custom_global_assets_version": 3, "global_bundle_storage_path": "{}"}})",
                                   enabled, server.Url("/main/")));
        app.WriteAsset("settings/AssetBundlesSettings.json", bundleSettings);
    }

    /// Builds the bundles, with a greeting for each language, and serves them under the root.
    void Publish(const std::string& root = "/main/") {
        // The app has to be running to read the sounds and build the bundles. It quits at the end
        // so that the test's own Start begins afresh.
        app.Launch();
        // Two different sounds stand in for the greeting, so that the tests can tell the languages
        // apart by their length.
        for (const auto& [folder, sound] :
             {std::pair("English", "NonLanguage/button"), std::pair("Russian", "ui/toggle")}) {
            app.WriteAsset(fmt::format("sounds/MultiLanguage/{}/Greeting.ogg", folder),
                           Resources::ReadFile(fmt::format("sounds/{}.ogg", sound)).value());
        }
        for (const auto& [name, bytes] : BuildBundles())
            server.Serve(root + "AndroidBundles/3/" + name, {.body = bytes});
        app.Quit();
    }

    bool Start() {
        app.Launch();
        return app.RunUntil(
            [] { return SceneLoaderBase::GetCurrentSceneName() == "Home" && !SceneLoaderBase::IsLoadingLevel(); }, 30);
    }

    // Compares only the end of the path. The manifest is itself called AndroidBundles, inside a
    // folder of that name, so "/AndroidBundles" counts requests for the manifest alone.
    int Asked(std::string_view ending) const {
        return std::ranges::count_if(server.Requests(), [&](const auto& r) { return r.target.ends_with(ending); });
    }

    /// Nothing while the load has not ended.
    std::optional<LoadAssetBundle::Result> Fetch(const std::string& path, float patience = 200) {
        // Shared with the callback, which may still be called after this method has given up
        // waiting. The outer optional says whether the load ended, and the pointer inside is null
        // if it failed.
        const auto result = std::make_shared<std::optional<LoadAssetBundle::Result>>();
        const auto loader = std::make_shared<LoadAssetBundle>(server.Url(path));
        loader->OnComplete([result](const LoadAssetBundle::Result& bundle) { *result = bundle; }).LoadAsync();
        // A warning panel ends the wait as well, since the load then stands still until the player
        // answers.
        app.RunUntil([&] { return loader->isDone() || WarningPanel::IsShown(); }, patience);
        return *result;
    }

    // Declared before app, so it is there when the constructor asks for its device description and
    // is destroyed only after the app.
    HttpsServer server;
    TestApp app{RegisterFramework, TestApp::Later()};
};

TEST_F(Bundles, AFirstStartDownloadsTheLanguageAndASecondWorksOffline) {
    Publish();
    UseStorage(true);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Asked("/AndroidBundles"), 1);
    EXPECT_EQ(Asked("english.locale"), 1);
    // Only the current language is downloaded. The other one waits until it is chosen.
    EXPECT_EQ(Asked("russian.locale"), 0);
    EXPECT_EQ(BundlesManager::GetBundle(BundlesManager::localizedBundle).name(), "english.locale");
    const auto english = LocalizationManager::GetSound("greeting");
    ASSERT_TRUE(english);
    EXPECT_TRUE(LocalizationManager::GetSound("button"));

    Languages::SetLanguage(Language::Russian);
    ASSERT_TRUE(app.RunUntil([] { return LocalizationManager::storage()->IsLanguageReady(); }));
    EXPECT_EQ(Asked("russian.locale"), 1);
    EXPECT_NE(LocalizationManager::GetSound("greeting")->Samples(), english->Samples());
    // Decoding the English clip after the switch to Russian shows that it holds its own data.
    EXPECT_EQ(std::ssize(english->Decode()), english->Samples() * english->Channels()) << "it outlives its bundle";

    LocalizationBundles::Current()->InitLanguage(Language::German);
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian) << "the manifest lists no German";

    // Neither of the two later starts may add a request: the first could reach the server but
    // finds all it needs in the cache, and the second has no network.
    const auto requests = server.Requests().size();
    for (const std::string& device : {server.DeviceJson(), std::string(R"({"reachability": "none"})")}) {
        app.Quit();
        app.WriteDevice(device);
        ASSERT_TRUE(Start());
        EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
        EXPECT_TRUE(LocalizationManager::GetSound("greeting"));
        EXPECT_EQ(server.Requests().size(), requests);
    }
}

TEST_F(Bundles, TheLastOfTheManifestsCountersIsCachedLikeTheOthers) {
    Publish();
    UseStorage(true);
    ASSERT_TRUE(Start());
    // Puts the stored counter at its last value, so that the update below has to go on from there.
    Prefs::SetInt(MainManifest::lastManifestCachePref, 14);
    BundlesManager::UpdateAndReloadAllBundles();
    // Waits for the reload to begin, by which time the manifest has been requested a second time.
    ASSERT_TRUE(app.RunUntil(SceneLoaderBase::IsLoadingLevel));
    EXPECT_EQ(Asked("/AndroidBundles"), 2);
    app.Quit();
    // With no network, the manifest can only come from the cache entry that was just written.
    app.WriteDevice(R"({"reachability": "none"})");
    ASSERT_TRUE(Start());
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);

    // A callback kept for later gets the manifest buffered when it is called, not the one of when it was kept.
    std::vector<bool> got;
    const MainManifest::CallResult later(
        [&](const MainManifest::Result& manifest) { got.push_back(manifest != nullptr); });
    later.Call();
    MainManifest::Unload();
    later.Call();
    EXPECT_EQ(got, (std::vector<bool>{true, false}));
}

TEST_F(Bundles, UpdateBundlesInTheTestersWindowReloadsThemOnTheWayBack) {
    const auto shows = [](std::string_view name) {
        return std::ranges::any_of(EventSystem::Controls(), [&](const UiControl& c) { return c.name == name; });
    };
    Publish();
    UseStorage(true);
    // Position 1 is just behind the opening brace, so the code becomes the first entry of the
    // server's own description.
    app.WriteDevice(server.DeviceJson().insert(1, R"("tester_access_code": "4711", )"));
    ASSERT_TRUE(Start());
    bool reloaded = false;
    BundlesManager::GetBundle(BundlesManager::localizedBundle).OnNextLoad([&](const LoadAssetBundle::Result& bundle) {
        reloaded = bundle != nullptr;
    });

    app.Run(1);
    // An unusual value, so that both its suspension while the page is open and its return can be
    // recognised.
    Mediation::Settings().interstitialInterval = 90;
    HiddenInformation::ShowAccessWindow();
    app.Step();
    // The field needs the keyboard before the code is pushed, or the typing would be lost.
    ASSERT_TRUE(app.Tap("tester-code"));
    Input::PushText("4711");
    app.Step();
    ASSERT_TRUE(app.Tap("Enter"));
    ASSERT_TRUE(app.RunUntil([&] { return shows("Update bundles"); }));
    EXPECT_EQ(Mediation::Settings().interstitialInterval, 0) << "the window's advertisements page is open";
    ASSERT_TRUE(app.Tap("Update bundles"));
    ASSERT_TRUE(app.RunUntil([&] { return reloaded && !SceneLoaderBase::IsLoadingLevel(); }, 30));
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Home") << "back where the window was opened";
    EXPECT_EQ(Asked("/AndroidBundles"), 2) << "with a fresh manifest";
    EXPECT_FALSE(shows("Close"));
    EXPECT_EQ(Mediation::Settings().interstitialInterval, 90) << "the window was closed, not dropped";
    EXPECT_TRUE(LocalizationManager::GetSound("greeting"));
}

TEST_F(Bundles, TheAlternativeServerTakesOverForTheRestOfTheRun) {
    Publish("/spare/");
    // Replaces only the manifest on the main server. That one failure is enough to move the later
    // bundle requests to the other server.
    server.Serve("/main/AndroidBundles/3/AndroidBundles", {.status = 500});
    UseStorage(true, fmt::format(R"({{"manifest_state": "CheckAll", "global_bundle_storage_alernativePath": "{}"}})",
                                 server.Url("/spare/")));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(app.Logged("Change server from: "));
    EXPECT_EQ(Asked("/spare/AndroidBundles/3/english.locale"), 1);
    EXPECT_EQ(Asked("/main/AndroidBundles/3/english.locale"), 0);
    EXPECT_TRUE(LocalizationManager::GetSound("greeting"));
}

TEST_F(Bundles, AnAlternativeServerWithoutHttpsIsNeverTaken) {
    Publish();
    server.Serve("/main/AndroidBundles/3/AndroidBundles", {.status = 500});
    UseStorage(true, R"({"manifest_state": "CheckAll", "global_bundle_storage_alernativePath": "http://spare/"})");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(app.Logged("Change server from: "));
    // With the alternative refused, the main server stays in use, and its bundles load although
    // its manifest failed.
    EXPECT_EQ(Asked("/main/AndroidBundles/3/english.locale"), 1);
    EXPECT_TRUE(LocalizationManager::GetSound("greeting"));
}

TEST_F(Bundles, ABundleFollowsTheScenesThatNeedIt) {
    Publish();
    server.Serve("/main/AndroidBundles/3/extra", {.body = Sound});
    // The third entry belongs to Away alone and is dropped elsewhere. The first has no language in
    // its postfix, because a localized bundle puts it in front.
    UseStorage(true, R"({"bundles": [{"path": {"prefix": "main", "postfix": ".locale"}, "localized": true},
        {"path": {"prefix": "main", "postfix": "nonlanguage.locale"}},
        {"path": {"prefix": "main", "postfix": "extra"}, "dependentScenesArray": ["Away"], "unloadOnOtherScenes": true}]})");
    ASSERT_TRUE(Start());
    for (const std::string scene : {"Away", "Home"}) {
        // Checked before each switch: at Home the bundle is not loaded yet, and in Away it is. The
        // check after the loop sees it gone again at Home.
        EXPECT_NE(BundlesManager::GetBundle("extra")->isLoaded(), scene == "Away");
        SceneLoaderBase::SwitchToScene(scene);
        ASSERT_TRUE(app.RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
    }
    EXPECT_FALSE(BundlesManager::GetBundle("extra")->isLoaded());
}

TEST_F(Bundles, ABundlesNameIsMadeAgainWhenWhatItIsMadeOfChanges) {
    ASSERT_TRUE(Start());
    ManagedBundle bundle(PathInfo("main", "_voices.locale"), true);
    const auto named = [&](Language language) {
        // The bundle is not told about the change. It has to notice by itself that its name is out
        // of date.
        Languages::SetLanguage(language);
        return bundle.name();
    };
    EXPECT_EQ(named(Language::English), "english_voices.locale");
    EXPECT_EQ(named(Language::Russian), "russian_voices.locale");
    bundle.path.postfix = "/voices.locale";
    // With a slash in front of the postfix, the language is no longer part of the name.
    EXPECT_EQ(bundle.name(), "voices.locale");
    bundle.path.postfix = "_voices.locale";
    // A target language goes before the current one, which is still Russian.
    bundle.SetTargetLang(Language::English);
    EXPECT_EQ(bundle.name(), "english_voices.locale") << "a loader's address comes first";
    bundle.PrepareLoader("https://example.com/AndroidBundles/3/other.locale");
    EXPECT_EQ(bundle.name(), "other.locale");
    // Aborting drops the loader's address and the target language together, so the name follows
    // the current language again.
    bundle.AbortLoad();
    EXPECT_EQ(bundle.name(), "russian_voices.locale");
    bundle.localized = false;
    EXPECT_EQ(bundle.name(), "_voices.locale");
}

TEST_F(Bundles, FailingDownloadsAreTriedFourTimesAndNeverCached) {
    struct Case {
        std::string path;
        HttpsServer::Reply reply;
        std::vector<std::string> logged;
    };
    // One case for each stage: an error status, a complete body that is no bundle, a connection
    // that breaks after 60 bytes, and one that stays open but sends nothing more.
    const Case cases[] = {
        {"/error", {.status = 500}, {"|Code:500"}},
        {"/corrupt", {.body = "not a zip file"}, {"Bundle is Null|Code:200"}},
        {"/cut",
         {.body = Sound, .breakAfter = 60},
         {"Complete: " + server.Url("/cut"), "Bundle was loaded not fully", "Load error: Not fully downloaded. URL: "}},
        {"/stall", {.body = Sound, .stallAfter = 60}, {"Load error: Request timeout"}}};
    ASSERT_TRUE(Start());
    VyrDebugExtensions::SetEnabled(VyrDebug::AssetBundles, true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        server.Serve(test.path, test.reply);
        // The load ended and gave null, which differs from the empty optional of a load that never
        // ended.
        EXPECT_THAT(Fetch(test.path), testing::Optional(nullptr));
        EXPECT_EQ(Asked(test.path), 4);
        for (const std::string& line : test.logged) EXPECT_TRUE(app.Logged(line)) << line;
        EXPECT_FALSE(BundleCache::IsVersionCached(test.path, Hash128::FromVersion(3)));
    }
    // Has to come after the loop: the panel stays up, and Fetch stops waiting as soon as it sees
    // one.
    EXPECT_FALSE(Fetch("/missing")) << "the game stops to ask for an update";
    EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(Bundles, AnUntrustedServerIsRefused) {
    server.Serve("/sound", {.body = Sound});
    // Replaces the description that the server supplied, without which the connection is refused
    // before a request is sent. Hence the count of zero, and not four.
    app.WriteDevice(R"({"reachability": "wifi"})");
    ASSERT_TRUE(Start());
    EXPECT_THAT(Fetch("/sound"), testing::Optional(nullptr));
    EXPECT_EQ(Asked("/sound"), 0);
}

TEST_F(Bundles, TheCacheReplacesDamagedAndOldVersionsAndKeepsToItsFolder) {
    server.Serve("/sound", {.body = Sound});
    ASSERT_TRUE(Start());
    BundleCache::Store("sound", Hash128::FromVersion(2), Sound);
    // Only version 2 is stored, so version 3 is downloaded, and storing it removes the older one.
    ASSERT_TRUE(Fetch("/sound").value());
    EXPECT_FALSE(BundleCache::IsVersionCached("sound", Hash128::FromVersion(2)));

    // Without its first bytes the stored file no longer opens. The fetch must notice that and
    // download again, which makes the second request.
    BundleCache::Store("sound", Hash128::FromVersion(3), Sound.substr(9));
    EXPECT_TRUE(Fetch("/sound").value());
    EXPECT_EQ(Asked("/sound"), 2);

    // The last part of these addresses is ".." and then nothing. Taken as folder names they would
    // mean the data folder or the whole cache, so clearing must leave both alone.
    BundleCache::ClearAllCachedVersions("https://host/..");
    BundleCache::ClearAllCachedVersions("https://host/");
    EXPECT_TRUE(BundleCache::Open("sound", Hash128::FromVersion(3)));

    // A cache folder that leads out of the data folder is never emptied.
    const std::string outside = Files::DataFolder() + "-outside";
    ASSERT_TRUE(Files::MakeFolder(outside) && Files::Replace(outside + "/keep", "mine"));
    std::filesystem::create_symlink(outside, Files::DataFolder() + "/bundles/music");
    BundleCache::ClearOtherCachedVersions("music", Hash128::FromVersion(3));
    BundleCache::ClearAllCachedVersions("music");
    EXPECT_TRUE(Files::Exists(outside + "/keep"));
    EXPECT_TRUE(std::filesystem::is_symlink(Files::DataFolder() + "/bundles/music")) << "the link is theirs";
    std::filesystem::remove_all(outside);

    // Nor is one reached through a bundles folder that is itself such a link, by either clearing.
    const std::string linked = Files::DataFolder() + "-bundles";
    // Laid out like the cache, with a folder for the bundle and a file for the version, so that
    // clearing would find it if it followed the link.
    const std::string old = linked + "/sound/" + Hash128::FromVersion(2).ToString();
    ASSERT_TRUE(Files::MakeFolder(linked + "/sound") && Files::Replace(old, "mine"));
    // The real folder has to go first, because a link cannot be made where something already
    // exists.
    std::filesystem::remove_all(Files::DataFolder() + "/bundles");
    std::filesystem::create_symlink(linked, Files::DataFolder() + "/bundles");
    BundleCache::ClearOtherCachedVersions("sound", Hash128::FromVersion(3));
    EXPECT_TRUE(Files::Exists(old));
    BundleCache::ClearAllCachedVersions("sound");
    EXPECT_TRUE(Files::Exists(old));
    // Removes the link itself. Its target is removed separately on the next line.
    std::filesystem::remove(Files::DataFolder() + "/bundles");
    std::filesystem::remove_all(linked);

    // A single byte above the limit for an entry must keep the bundle from opening.
    EXPECT_FALSE(AssetBundle::Open("bomb", AssetBundle::Pack({{"a", std::string(AssetBundle::MaxEntryBytes + 1, 0)}})));
}

}  // namespace
}  // namespace dollhouse
