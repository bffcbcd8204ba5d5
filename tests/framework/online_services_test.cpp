/*
 * Tests the services that talk to a network or a platform plug-in: analytics, remote
 * configuration, store pages, review, update and the wait for a connection. A local HTTPS server
 * plays the remote side, and the device data written before a launch points the application to it.
 * The fixtures build on one another, from launching with given device data, through serving pages,
 * to resuming a wait frame by frame. Relaunching within a test keeps the stored files, which is
 * how caching is shown. Work done on other threads is awaited by running frames until a condition
 * holds.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/const_settings.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/register.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/ads/last_page_ad.h"
#include "framework/services/ads/revenue_level_analytics.h"
#include "framework/services/analytics/remote_config.h"
#include "framework/services/native/in_app_review.h"
#include "framework/services/native/in_app_update.h"
#include "framework/services/network/wait_allow_internet.h"
#include "framework/services/store/account_info.h"
#include "framework/services/store/application_info_loader.h"
#include "platform/analytics/event_sink.h"
#include "platform/android/bridge.h"
#include "platform/android/store_plugins.h"
#include "tests/support/https_server.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

// The count is in copies, not bytes: the Cyrillic letter used below takes two bytes in UTF-8, so
// 150 copies make 300 bytes. That tells a cut by characters from a cut by bytes.
std::string Repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

class Services : public testing::Test {
protected:
    // The order matters: the old run ends first, the device data is in place before the new run
    // reads it, and the empty scene removes what the start-up scene put there.
    void Launch(const DataJson& device = DataJson::object()) {
        app.Quit();
        app.WriteDevice(device.dump());
        app.Launch();
        app.LoadScene("[]");
    }

    // A sink that has written nothing yet reads as empty text.
    static std::string Events(const std::string& sink) {
        return Files::Read(Files::DataFolder() + "/analytics/" + sink + ".jsonl").value_or("");
    }

    TestApp app{RegisterFramework, TestApp::Later{}};
};

class Online : public Services {
protected:
    // Lays the test's own entries over the server's device data, with the store addresses leading
    // to the local server as well. Calling it again starts a new run while the server keeps its
    // pages.
    void Connect(const std::string& platform = "Android") {
        DataJson device = DataJson::parse(server.DeviceJson());
        device.update({{"platform", platform}, {"language", "English"}, {"remote_config_url", server.Url("/config")}});
        for (const char* root : {"android_store_url", "ios_store_url", "ios_lookup_url"}) device[root] = server.Url();
        Launch(device);
    }

    void Serve(const std::string& path, std::string body, int status = 200) {
        HttpsServer::Reply reply;
        reply.status = status;
        reply.body = std::move(body);
        server.Serve(path, reply);
    }

    /// Empty frames would outrun a thread that is writing a file.
    bool AwaitWorker(const std::function<bool()>& done) {
        const auto paced = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            return done();
        };
        return app.RunUntil(paced, 60);
    }

    HttpsServer server;
};

/// Each resume of a wait comes with one frame, as the routine that holds it would give.
class Connectivity : public Services {
protected:
    // The answer is true while the wait goes on. It is taken before the frames run, so a change
    // made by those frames shows in the next resume.
    bool Resume(WaitAllowInternet& wait) {
        const bool waits = wait.MoveNext();
        app.Run(0.5f);
        return waits;
    }

    /// What the warning panel says, or nothing when none is shown.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        if (const auto panel = WarningPanel::Instance()) {
            for (const Ref<Text>& text : panel->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        }
        return texts;
    }
};

using Analytics = Services;
using StorePageReader = Services;
using PluginThreads = Services;
using RemoteConfigThreads = Online;
using StorePageThreads = Online;

TEST_F(Analytics, TheServiceGetsCutValuesAndTheEngineWholeOnes) {
    Launch();
    // The service gets the text without its leading spaces and cut to 100 characters; the quotes
    // on both sides of the search prove that nothing more follows.
    AnalyticsManager::Log("long", "text", "  " + Repeated("я", 150));
    // 2 to the power of 40 does not fit an int, so the service is not sent the event, while the
    // engine's own file keeps the number as text.
    AnalyticsManager::Log("wide", "number", std::int64_t{1} << 40);
    EXPECT_NE(Events("service").find('"' + Repeated("я", 100) + '"'), std::string::npos);
    EXPECT_NE(Events("engine").find(Repeated("я", 150)), std::string::npos);
    EXPECT_EQ(Events("service").find("wide"), std::string::npos);
    EXPECT_NE(Events("engine").find("\"1099511627776\""), std::string::npos);
}

TEST_F(Analytics, AFullFileDropsItsOldestLines) {
    Launch();
    // At least 2,000 bytes for each of 200 events makes over 400,000 bytes, meant to overrun the
    // limit.
    for (int i = 0; i < 200; ++i) AnalyticsManager::Log("event" + std::to_string(i), std::string(2000, 'x'));
    const std::string kept = Events("engine");
    EXPECT_LE(kept.size(), EventFile::MaxBytes);
    // The file still begins with the start of a record, so old lines are dropped whole and none is
    // left half cut.
    EXPECT_TRUE(kept.starts_with("{\"time\""));
    EXPECT_NE(kept.find("event199"), std::string::npos);
}

TEST_F(RemoteConfigThreads, ValuesArriveOnceAndOutlastAFailedFetch) {
    Serve("/config",
          R"({"count": 3, "huge": 5000000000, "on": true, "list": [1], "VyrAdsDepthLevel": {"few": 5, "many": 20}})");
    Connect();
    int calls = 0;
    // Counts a call only when it comes on the main thread; one made from the worker would leave
    // the count at 0 and the wait below would fail.
    RemoteConfig::Update([&, main = std::this_thread::get_id()] { calls += std::this_thread::get_id() == main; });
    RevenueLevelAnalytics::Init();
    ASSERT_TRUE(AwaitWorker([&] { return calls > 0; }));
    // Further frames give a second, unwanted call the chance to show itself.
    app.Step(3);
    EXPECT_EQ(calls, 1);
    // Five billion exceeds an int, so the default is returned rather than a cut-off number.
    EXPECT_EQ(RemoteConfig::GetInt("huge", 7), 7);
    EXPECT_TRUE(RemoteConfig::GetBool("on"));
    EXPECT_THROW(RemoteConfig::GetDictionary("list", nullptr, true), std::invalid_argument);

    AdImpression impression;
    // A depth of 25 passes both levels, 5 and 20, yet just the higher one is reported.
    impression.depth = 25;
    RevenueLevelAnalytics::Collect(impression);
    EXPECT_NE(Events("service").find("many"), std::string::npos);
    EXPECT_EQ(Events("service").find("few"), std::string::npos);

    Serve("/config", "[cut off");
    Connect();
    // Read before the new fetch has ended, so the 3 comes from the previous run. The failed fetch
    // then counts as finished but does not wipe the stored value.
    EXPECT_EQ(RemoteConfig::GetInt("count", 7), 3);
    ASSERT_TRUE(AwaitWorker(RemoteConfig::IsUpdated));
    EXPECT_EQ(RemoteConfig::GetInt("count", 7), 3);
}

TEST_F(RemoteConfigThreads, ADictionaryIsAnObjectNoneIsNullAndAnythingElseTheDefault) {
    Serve("/config", R"({"object": {"few": 5}, "null": "null", "blank": " ", "list": "[1]", "number": 7,
        "broken": "{\"few\": 5", "word": "few"})");
    Connect();
    ASSERT_TRUE(AwaitWorker(RemoteConfig::IsUpdated));
    const auto fallback = std::make_shared<const DataJson>(DataJson{{"default", true}});
    // The text null and a blank one mean that there is no dictionary, which gives a null pointer
    // and not the default. A list, a number, a broken object, a bare word and a missing key give
    // the default.
    const std::pair<const char*, RemoteConfig::Dictionary> cases[] = {
        {"object", std::make_shared<const DataJson>(DataJson{{"few", 5}})},
        {"null", nullptr},
        {"blank", nullptr},
        {"list", fallback},
        {"number", fallback},
        {"broken", fallback},
        {"word", fallback},
        {"missing", fallback},
    };
    for (const auto& [key, expected] : cases) {
        const RemoteConfig::Dictionary read = RemoteConfig::GetDictionary(key, fallback);
        // A null pointer is written as "none" so that it can be compared and printed like the
        // rest.
        EXPECT_EQ(read ? read->dump() : "none", expected ? expected->dump() : "none") << key;
    }
}

TEST_F(StorePageThreads, ThePromotionIsReadFromTheStoreAndCached) {
    // The padding places the link deep inside a long page, with much text after it, so the search
    // has to reach that far.
    Serve("/store/apps/dev",
          std::string(190'010, ' ') + R"(<a href="/store/apps/details?id=farm&x=1">)" + std::string(20'000, ' '));
    Serve("/store/apps/details", R"( <img src="small"><img src="icon=w240"> itemprop="name"><span>Farm</span>
        data-screenshot-item-index=0 srcset="shot 2x" <meta itemprop="description" content=")" +
                                     Repeated("я", 101) + "\">");
    app.WriteAsset("text/AndroidAppStoreInfo.json", R"({"artistId": "store/apps/dev?id=7"})");
    Connect();
    AdsManager::CreateManager();
    ASSERT_TRUE(app.RunUntil([] { return LastPageAd::Content().headline == "Farm"; }, 60));
    // The id taken from the link contains & and =. Both are escaped in the request, or x would
    // become a parameter of its own.
    EXPECT_EQ(server.Requests().back().target, "/store/apps/details?id=farm%26x%3D1&hl=en");

    Connect();
    // No frames run between this call and the checks, so the content has to come from the cache
    // and not from a new download.
    AdsManager::CreateManager();
    // The 101 characters are shortened to 95 plus three dots, counted in letters so that none is
    // split.
    EXPECT_EQ(LastPageAd::Content().adText, Repeated("я", 95) + "...");
    EXPECT_EQ(LastPageAd::Content().iconURL, "icon=w240");
    // The srcset entry holds an address and a scale; the scale is left out.
    EXPECT_EQ(LastPageAd::Content().imageURL, "shot");
}

TEST_F(StorePageThreads, BadPagesEndAsFailedRequests) {
    const std::pair<const char*, std::string> pages[] = {{"Android", ""},
                                                         {"Android", "no icon"},
                                                         {"Android", R"( <img src="never closed)"},
                                                         {"Android", R"( <img src="i=w240"> itemprop="name"><b>cut)"},
                                                         {"iOS", R"({"results": []})"},
                                                         {"iOS", R"({"results": [7]})"},
                                                         {"iOS", R"({"resu)"}};
    for (const auto& [platform, page] : pages) {
        SCOPED_TRACE(page);
        // Serves the same bad page under each path the requests may use, so none of them ends in a
        // good answer whichever it asks for first.
        for (const char* path : {"/store/apps/details", "/us/lookup", "/7&hl=en", "/us/developer/id7"})
            Serve(path, page);
        Connect(platform);
        int failures = 0;
        const auto count = [&](const ApplicationInfoLoader::Record& record) { failures += !record; };
        const auto request = ApplicationInfo::UpdateCurrent(count, true);
        // An update asked for while one is under way joins it: the same request comes back, and
        // both callbacks are still told. With the account lookup that makes three failures.
        EXPECT_EQ(ApplicationInfo::UpdateCurrent(count, false), request);
        // The object is a temporary and gone at the end of the statement, so a lookup still
        // pending must not depend on it. An empty id stands for failure.
        AccountInfo(Device::GetPlatform(), [&](const std::string& id) {
            failures += id.empty();
        }).LoadMostImportantApp("7");
        EXPECT_TRUE(app.RunUntil([&] { return failures == 3; }, 60));
    }
    // Of the pages tried, the one without an icon is the one left in the file; the later ones did
    // not replace it.
    EXPECT_EQ(Files::Read(Files::TemporaryFolder() + "/LastPageAdContent.data"), "no icon");
}

TEST_F(StorePageReader, TakesWholeCharactersAndReadsAHugeNameInOnePass) {
    Launch();
    const std::pair<const char*, const char*> versions[] = {{"<b>2.4.1</b>", "2.4.1"}, {"<b>é.5</b>", "é.5"}};
    for (const auto& [shown, version] : versions) {
        // The name carries 1.5 million entities of four characters each. Removing them one at a
        // time, with the rest of the text moved up each time, would take far longer than the three
        // seconds allowed.
        const std::string page = std::string(350'000, ' ') + R"( <img src="i=w240"> itemprop="name">>)" +
                                 Repeated("&#1;", 1'500'000) + "Farm</b> >Current Version<" + shown;
        const auto start = std::chrono::steady_clock::now();
        const auto record = ApplicationInfoLoader(Platform::Android, {}).ParseAndroidPage(page);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->trackName, "Farm");
        // The accented letter takes two bytes, and the version must include both.
        EXPECT_EQ(record->version, version);
    }
}

TEST_F(PluginThreads, AReviewCallsBackOnceAndOpensTheStoreOnlyWhenItFails) {
    for (const std::string outcome : {"completes", "fails", "missing"}) {
        Launch({{"review_fails", outcome == "fails"}});
        // Removed after the launch, since the launch is what installs the plug-in.
        if (outcome == "missing") AndroidBridge::Uninstall(ReviewBridgeClass);
        int calls = 0;
        InAppReview::Launch([&] { ++calls; });
        app.Run(1);
        EXPECT_EQ(calls, 1) << outcome;
        // A failed or missing review opens the store page instead. The list of opened addresses
        // starts empty with each launch, so the count is 1 in both cases and does not add up.
        EXPECT_EQ(Device::OpenedUrls().size(), outcome == "completes" ? 0u : 1u) << outcome;
        EXPECT_FALSE(WarningPanel::IsShown());
    }
}

TEST_F(PluginThreads, AnUpdateReportsItsProgressFromAnotherThread) {
    Launch();
    JavaRef listener;
    // Replaces the plug-in by one that merely keeps the listener, so the test itself can play the
    // plug-in and choose the moment and thread of each report.
    AndroidBridge::Install(UpdateBridgeClass,
                           [&](JavaObject& type) { type.Method("check", [&](JavaRef given) { listener = given; }); });
    const auto update = std::make_shared<InAppUpdateLoadable>(nullptr);
    InAppUpdateAndroid().CheckForUpdates(update);
    // Progress that arrives before the total is known has nothing to be divided by and must read
    // as 0.
    listener->Call("onLoadProgressAppUpdated", std::int64_t{5});
    EXPECT_EQ(update->progress(), 0);

    // Declared after the update and the listener, so it is joined before either is destroyed.
    // While it reports, the loop below reads the progress text from the main thread.
    const std::jthread plugin([&] {
        listener->Call("onBeginLoadAppUpdate", std::int64_t{2048});
        for (std::int64_t loaded = 0; loaded <= 1024; ++loaded) listener->Call("onLoadProgressAppUpdated", loaded);
        listener->Call("onSkippedAppUpdate");
    });
    while (!update->isDone()) EXPECT_FALSE(update->GetProgressBytesString().empty());
    // The last report was 1024 of 2048 bytes; skipping the update ends the wait without resetting
    // it.
    EXPECT_EQ(update->progress(), 0.5f);
    EXPECT_EQ(update->GetProgressBytesString(), LoadableObject::BytesToString(1024, 2048));
}

TEST_F(Connectivity, WithoutANetworkTheWaitSaysSoUntilItsCallerGivesUp) {
    Launch({{"reachability", "none"}, {"language", "English"}});
    bool still = true;
    WaitAllowInternet wait([&] { return still; });
    EXPECT_TRUE(Resume(wait));
    EXPECT_FALSE(WarningPanel::IsShown()) << "the first resume only notes the state";
    // Repeated resumes must keep the one panel and not open another each time.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Resume(wait));
    EXPECT_THAT(Shown(), testing::ElementsAre("Waiting for network connection"));
    EXPECT_EQ(FindComponents<WarningPanel>().size(), 1u);

    // The second condition forbids the message: this wait goes on as well, but adds no panel to
    // the one already shown.
    WaitAllowInternet silent({}, [] { return false; });
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Resume(silent));
    EXPECT_EQ(FindComponents<WarningPanel>().size(), 1u);

    // Once its caller gives up, the wait ends at the next resume and takes its panel away.
    still = false;
    EXPECT_FALSE(Resume(wait));
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(Connectivity, CarrierDataIsUsableUnlessTheUserKeepsToWiFi) {
    Launch({{"reachability", "carrier"}, {"language", "English"}});
    WaitAllowInternet at_once;
    EXPECT_FALSE(Resume(at_once));

    NetworkReachabilityHandler::isUseWiFiOnly() = true;
    // The order of the answers matters. Accepting leaves the WiFi requirement on for the second
    // round, whereas cancelling switches it off, and a wait after that would have no question to
    // ask.
    for (const std::string answer : {"accept", "cancel"}) {
        SCOPED_TRACE(answer);
        WaitAllowInternet wait;
        EXPECT_TRUE(Resume(wait));
        EXPECT_TRUE(Resume(wait));
        EXPECT_THAT(Shown(), testing::ElementsAre("Recommended to use WiFi only", "Using WiFi only"));
        bool toggled = false;
        // The toggle is already on when the panel appears, so accepting without touching it keeps
        // the requirement.
        EXPECT_TRUE(WarningPanel::Instance()->TryGetToggleValue(toggled) && toggled);
        ASSERT_TRUE(app.Tap(answer));
        EXPECT_EQ(NetworkReachabilityHandler::isUseWiFiOnly(), answer == "accept");
        // After accepting, carrier data is still not enough and the wait goes on; after
        // cancelling, it is enough and the wait ends.
        EXPECT_EQ(Resume(wait), answer == "accept");
        EXPECT_EQ(Resume(wait), answer == "accept") << "no second question while the requirement stands";
        EXPECT_FALSE(WarningPanel::IsShown());
    }
}

}  // namespace
}  // namespace dollhouse
