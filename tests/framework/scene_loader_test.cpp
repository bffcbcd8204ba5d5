/*
 * Runs scene transitions from start to arrival in a test app, and checks the order of work, the
 * loading bar, the offers that step in between, and the recovery from failures. The fixture writes
 * tiny scenes and settings, launches, and waits in Home, so each of its tests starts from there. A
 * test then registers loadables or offers, asks SceneLoaderBase for a transition and calls
 * Arrive(), which runs the app until the loader is idle or gives up. Loadables and offers must be
 * registered before the transition that is to meet them. The stubs below report through strings,
 * flags and callbacks that the tests compare afterwards.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/device/device.h"

#include "framework/core/ads_interop.h"
#include "framework/core/ui/service_message.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/core/vyr_settings.h"
#include "framework/register.h"
#include "framework/services/localization/languages.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using Loader = SceneLoaderBase;

// Steps in when Home is being left and sends the player to the Offer scene first. The transition
// goes on to its own target after OnComplete().
struct Detour : SceneOfferBase {
    int priority() const override { return 50; }
    SceneNames ScenesList() const override { return {"Home"}; }
    std::string OfferScene() const override { return "Offer"; }
};

// Lets the transition pass but asks for an ad with it. Its priority of -300 is far below the 50 of
// Detour, so the two can be registered together and Detour comes first.
struct Advert : Detour {
    int priority() const override { return -300; }
    OfferReply TryShow(const std::string&, const std::string&) override { return OfferReply::ShowWithAds; }
};

struct Sleepless : SleeplessSceneBaseOffer {
    SceneNames ScenesList() const override { return scenes; }
    // A plain field, so that a test can empty the list after the offer has been handed to the
    // loader.
    SceneNames scenes{"Away"};
};

// The name is taken by value because the routine outlives the call that made it; a reference to
// the caller's string could dangle after the first wait. The done string must live until the work
// has ended.
Routine Work(std::string* done, std::string name, float seconds) {
    co_await WaitRealSeconds(seconds);
    // Thrown after the wait, so the failure comes from work already under way and not from its
    // start.
    if (name == "bad") throw std::runtime_error("boom");
    *done += name;
}

/// Work in three levels of steps, each nested in the one before: "<2" as the second begins, "2>" as it ends. It is
/// done when the first ends.
struct Levels final : ILoadable {
    explicit Levels(int failing) : failing(failing) {}

    std::string identifier() const override { return "levels"; }
    // Read from the trace: if the first level throws, "1>" is never written and the work never
    // counts as done.
    bool isDone() const override { return trace.ends_with("1>"); }
    float progress() const override { return 0; }
    std::string GetProgressBytesString() const override { return ""; }
    Routine GetEnumerator() override { return Level(1); }
    void Dispose() override {}

    Routine Level(int depth) {
        trace += "<" + std::to_string(depth);
        co_await NextFrame();
        // Depths run from 1 to 3, so a failing value of 0 lets every level through.
        if (depth == failing) throw std::runtime_error("level " + std::to_string(depth));
        // Nothing is caught here. That the outer level still writes its end mark after a deeper
        // throw is the doing of whatever runs the routines.
        if (depth < 3) co_await Level(depth + 1);
        trace += std::to_string(depth) + ">";
    }

    int failing;
    std::string trace;
};

/// Work that takes a while and says how far it has come, every frame.
struct Slow final : ILoadable {
    explicit Slow(float seconds) : seconds(seconds) {}

    std::string identifier() const override { return "slow"; }
    bool isDone() const override { return done; }
    float progress() const override { return share; }
    std::string GetProgressBytesString() const override { return ""; }
    Routine GetEnumerator() override {
        // Taken when the routine starts and not when the object is made, so time spent waiting for
        // its turn does not count as progress.
        const double began = Time::RealNow();
        if (onBegin) onBegin();
        while (share < 1) {
            co_await NextFrame();
            // Capped so that the loop ends at exactly 1. With 2.5 seconds of work, 1.25 seconds in
            // gives 0.5.
            share = std::min(static_cast<float>(Time::RealNow() - began) / seconds, 1.0f);
        }
        done = true;
        // Called after done is set, and still inside the routine, so the callback sees the bar as
        // it was before the loader moves on.
        if (onDone) onDone();
    }
    void Dispose() override {}

    float seconds;
    float share = 0;
    bool done = false;
    std::function<void()> onBegin, onDone;
};

struct SceneLoading : testing::Test {
    SceneLoading() {
        // Scenes, settings and device state are written before Launch() so that the app finds them
        // as it starts.
        for (const std::string name : {"Home", "Away", "Offer"})
            app.WriteAsset("scenes/" + name + ".json", R"({"objects": []})");
        // Present but not valid JSON, which is a different failure from a scene that has no file.
        app.WriteAsset("scenes/Broken.json", "{");
        app.WriteAsset("settings/ProjectSettings.json", R"({"first_scene_name": "Home"})");
        app.WriteDevice(R"({"reachability": "wifi"})");
        app.options.firstScene = "InitScene";
        app.Launch();
        app.Step();
        // The app starts in InitScene and the loader takes it to first_scene_name. Waiting for
        // that here keeps the start-up transition out of the tests.
        EXPECT_EQ(Arrive(), "Home");
    }

    // Gives the scene reached, or "(stuck)" if the loader is still busy when the wait runs out.
    // Several tests expect "(stuck)" to prove that a transition is being held.
    std::string Arrive() {
        return app.RunUntil([] { return !Loader::IsLoadingLevel(); }) ? Loader::GetCurrentSceneName() : "(stuck)";
    }
    // The name serves both as the identifier and as the text added to done, so names end in a
    // space to keep the results apart. The job is not registered here; the caller chooses when and
    // for which scene it runs.
    std::shared_ptr<LoadableObject> Job(std::string name, float seconds = 0.2f) {
        return std::make_shared<LoadableObject::LoadableEnumerator>(Work(&done, name, seconds), name);
    }

    struct Seen {
        double at;
        float progress;
    };
    /// Each value that the loading bar is given from now on, with the real time it came at.
    std::vector<Seen>& WatchTheBar() {
        // Adds a listener on every call, so a test calls it once and clears the list between runs.
        Loader::OnLoadProgressChange().Add([this](float value) { _seen.push_back({Time::RealNow(), value}); });
        return _seen;
    }

    // Declared before the app and so destroyed after it: jobs keep a pointer to this string.
    std::string done;
    TestApp app{RegisterFramework, TestApp::Later()};

private:
    std::vector<Seen> _seen;
};

TEST_F(SceneLoading, RunsOneTransitionAtATimeAndHoldsUntilAllowed) {
    std::vector<float> progress;
    Loader::OnLoadProgressChange().Add([&](float value) { progress.push_back(value); });
    // Refused outright, unlike a name such as "Nowhere" in the next test, which starts a
    // transition that ends in the first scene.
    EXPECT_FALSE(Loader::SwitchToScene("None"));
    const auto transition = Loader::SwitchToScene("Away");
    // While one transition runs, a second request gets the running one back and its own target is
    // dropped; the arrival below is in Away.
    EXPECT_EQ(Loader::SwitchToScene("Offer"), transition);
    transition->AllowSceneActivation(false);
    EXPECT_EQ(Arrive(), "(stuck)");
    transition->AllowSceneActivation();
    EXPECT_EQ(Arrive(), "Away");
    EXPECT_EQ(progress.front(), 0.01f);
    EXPECT_EQ(progress.back(), 1);
    // A finished transition cannot be applied a second time.
    EXPECT_FALSE(Loader::ApplyTransition(transition));
}

TEST_F(SceneLoading, AMissingOrUnreadableTargetGivesWayToTheFirstScene) {
    for (const char* target : {"Nowhere", "Broken"}) {
        // Moves out of Home first; otherwise ending in Home would prove nothing.
        SceneManager::LoadNow("Away");
        Loader::SwitchToScene(target);
        EXPECT_EQ(Arrive(), "Home") << target;
    }
    // With the first scene missing as well there is nothing to fall back on: the loader stays
    // busy, logs the missing scene and shows a warning.
    VyrSettings::settings().first_scene_name = "Nowhere";
    Loader::SwitchToScene("Broken");
    EXPECT_EQ(Arrive(), "(stuck)");
    EXPECT_TRUE(app.Logged("First scene Nowhere are not found."));
    EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(SceneLoading, UnderALeastLoadingTimeTheBarWaitsThenShowsTheLoadAndNeverStepsBack) {
    std::vector<Seen>& seen = WatchTheBar();
    // The scene is read within the least time, and then held before it takes the stage: a read scene is 0.9 of its
    // load, which each kind shows in its own share of the bar.
    const struct {
        const char* kind;
        std::function<std::shared_ptr<TransitionHandler>()> apply;
        float leaving, held;
    } transitions[] = {
        {"default", [] { return Loader::SwitchToScene("Away", 0); }, 0.01f, 0.95f},
        {"via empty", [] { return Loader::SwitchViaEmpty("Away"); }, 0.5f, 1},
    };
    for (const auto& transition : transitions) {
        SceneManager::LoadNow("Home");
        seen.clear();
        const auto handler = transition.apply();
        // Two seconds is the least time. The hold is set before a frame runs, so the scene cannot
        // take the stage early.
        handler->AnimationDuration(2).AllowSceneActivation(false);
        // Covers the two seconds of least time and leaves about two more in which the read scene
        // is held.
        app.Run(4);
        handler->AllowSceneActivation();
        EXPECT_EQ(Arrive(), "Away") << transition.kind;
        ASSERT_GE(seen.size(), 2u) << transition.kind;
        EXPECT_EQ(seen.front().progress, 0.01f) << transition.kind;
        EXPECT_EQ(seen.back().progress, 1) << transition.kind;
        EXPECT_TRUE(std::ranges::is_sorted(seen, {}, &Seen::progress)) << transition.kind;
        // What the scene being left shows, then, no earlier than the least time after, the load's own share.
        const auto loading = std::ranges::find_if(seen, [&](const Seen& s) { return s.progress > transition.leaving; });
        ASSERT_NE(loading, seen.end()) << transition.kind;
        // There is a value before loading, since the first one, 0.01, is not above either leaving
        // share. The 0.02 allows for the length of a frame.
        EXPECT_GE(loading->at - std::prev(loading)->at, 2 - 0.02) << transition.kind;
        EXPECT_GT(std::prev(seen.end())->at - loading->at, 1) << transition.kind << ": held for the rest of the run";
        // The last value is left out because it is the 1 that comes on arrival, after the hold is
        // lifted.
        EXPECT_TRUE(std::all_of(loading, std::prev(seen.end()), [&](const Seen& s) {
            return s.progress == transition.held;
        })) << transition.kind;
    }
}

TEST_F(SceneLoading, WorkOutlastingTheLeastTimeIsFollowedAtOnceByTheWholeShareOfTheLoad) {
    std::vector<Seen>& seen = WatchTheBar();
    // The load begins after the least time is over, so the bar shows it from its very start: not yet read, read,
    // and on the stage.
    const struct {
        const char* kind;
        std::function<std::shared_ptr<TransitionHandler>()> apply;
        float leaving;
        std::vector<float> load;
    } transitions[] = {
        {"default", [] { return Loader::SwitchToScene("Away", 0); }, 0.01f, {0.05f, 0.95f, 1}},
        {"via empty", [] { return Loader::SwitchViaEmpty("Away"); }, 0.5f, {0.6f, 1, 1}},
    };
    for (const auto& transition : transitions) {
        SCOPED_TRACE(transition.kind);
        SceneManager::LoadNow("Home");
        seen.clear();
        // Half a second longer than the least time set below, so none of that time is left when
        // the work ends.
        const auto work = std::make_shared<Slow>(2.5f);
        // Positions are kept as counts and not as iterators, because the list goes on growing and
        // may move its storage.
        std::size_t working = 0, worked = 0;
        double workEnded = 0;
        work->onBegin = [&] { working = seen.size(); };
        work->onDone = [&] {
            worked = seen.size();
            workEnded = Time::RealNow();
        };
        Loader::AddLoadable(work);
        transition.apply()->AnimationDuration(2);
        EXPECT_EQ(Arrive(), "Away");
        // Also guards the index worked - 1 used below.
        ASSERT_GT(worked, 0u);

        // The scene being left, down to its unload for the kind that has one.
        ASSERT_GT(working, 0u);
        EXPECT_EQ(seen.front().progress, 0.01f);
        EXPECT_TRUE(std::all_of(seen.begin(), seen.begin() + working, [&](const Seen& s) {
            return s.progress >= 0.01f && s.progress <= transition.leaving;
        }));
        // The work fills the bar on its own scale from 0 to 1, so the bar may step back here, and
        // just the range is checked.
        EXPECT_TRUE(std::all_of(seen.begin() + working, seen.begin() + worked, [](const Seen& s) {
            return s.progress >= 0 && s.progress <= 1;
        })) << "the work's own share";
        EXPECT_GT(seen[worked - 1].progress, 0.9f) << "which it fills";

        std::vector<float> load;
        for (auto each = seen.begin() + worked; each != seen.end(); ++each) load.push_back(each->progress);
        // Compared value by value, so a repeated 1 counts too: via empty, a read scene already
        // shows 1 and arrival sends it again.
        EXPECT_EQ(load, transition.load);
        ASSERT_LT(worked, seen.size());
        EXPECT_LT(seen[worked].at - workEnded, 0.1) << "no more of the least time is waited";
    }
}

TEST_F(SceneLoading, AStoppedTransitionLoadsNothingAndBlocksNothing) {
    const auto stopped = Loader::SwitchToScene("Away");
    // Stopped before a frame has run, so the transition never gets past its request.
    TransitionHandler::Stop();
    app.Run(2);
    EXPECT_EQ(Arrive(), "Home");

    // The second case stops later: after two seconds the transition is still held from activating.
    // Stopping it must not keep the next one from reaching its own target.
    Loader::SwitchToScene("Away")->AllowSceneActivation(false);
    app.Run(2);
    TransitionHandler::Stop();
    Loader::SwitchViaEmpty("Offer");
    EXPECT_EQ(Arrive(), "Offer");
}

TEST_F(SceneLoading, WaitsForTheWorkThatItsTargetNeeds) {
    // Fails on purpose: the error is logged and the transition goes on without this job.
    Job("bad")->LoadForNextScene();
    Job("background ", 2)->LoadOnZeroScene();
    Job("removed ")->LoadForNextScene();
    Job("away ")->SetNecessaryFor({"Away"});
    Job("offer ")->SetNecessaryFor({"Offer"});
    Loader::RemoveLoadable("removed ");
    Loader::SwitchToScene("Away");
    EXPECT_EQ(Arrive(), "Away");
    // The two-second job comes before the one of 0.2 seconds, so they ran one after the other. The
    // job for Offer did not run, because the target was Away.
    EXPECT_EQ(done, "background away ");
    EXPECT_TRUE(app.Logged("Loadable runtime_error - boom"));
}

TEST_F(SceneLoading, AThrowingStepEndsAloneAndTheStepsAroundItGoOn) {
    // With level 3 failing, "<1<2<3" is written, the throw skips "3>", and the outer levels still
    // add "2>" and "1>". With level 2 failing, level 3 is never entered and "1>" follows "<2"
    // directly.
    const struct {
        int failing;
        const char* trace;
    } cases[] = {
        {0, "<1<2<33>2>1>"},
        {3, "<1<2<32>1>"},
        {2, "<1<21>"},
        {1, "<1"},
    };
    for (const auto& step : cases) {
        SceneManager::LoadNow("Home");
        const auto work = std::make_shared<Levels>(step.failing);
        Loader::AddLoadable(work);
        Loader::SwitchToScene("Away");
        EXPECT_EQ(Arrive(), "Away") << step.failing;
        EXPECT_EQ(work->trace, step.trace) << step.failing;
        EXPECT_EQ(work->isDone(), step.failing != 1) << "the loadable's own steps end with their throw";
        // The level number in the message keeps the cases apart, although the log is shared by all
        // of them. With nothing failing there must be no such line.
        EXPECT_EQ(app.Logged("Loadable runtime_error - level " + std::to_string(step.failing)), step.failing > 0);
    }
}

TEST_F(SceneLoading, TheHighestOfferRedirectsThenAnAdHoldsTheWayBack) {
    // Registered by type, so InitializeSceneOffers() makes the instance, which FindOffer then
    // returns. The advert is added as a ready object instead.
    Registry::Current().Contribute(InitializeSceneOfferAttribute::For<Detour>());
    Loader::InitializeSceneOffers();
    const auto detour = Loader::FindOffer<Detour>();
    Loader::AddOffer(std::make_shared<Advert>());
    Loader::SwitchToScene("Away");
    EXPECT_EQ(Arrive(), "Offer");

    detour->OnComplete();
    // The way on to Away waits for the ad, until the ad is reported as closed.
    EXPECT_EQ(Arrive(), "(stuck)");
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(Arrive(), "Away");
    // The stop in Offer does not count as the previous scene.
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Home");
    // Detour has just been shown, so its delay for Home has not run out yet.
    EXPECT_FALSE(detour->IsDelayShowPassed("Home"));
}

TEST_F(SceneLoading, TheScreenStaysAwakeInTheScenesThatAskForItAndSleepsElsewhere) {
    const auto offer = std::make_shared<Sleepless>();
    Loader::AddOffer(offer);
    // Goes in and out of Away twice, so the setting has to be taken back as well as made.
    for (const auto& [target, awake] : {std::pair{"Away", true}, {"Home", false}, {"Away", true}, {"Offer", false}}) {
        Loader::SwitchToScene(target);
        EXPECT_EQ(Arrive(), target);
        EXPECT_EQ(Device::KeepsScreenAwake(), awake) << target;
    }
    Loader::SwitchToScene("Away");
    EXPECT_EQ(Arrive(), "Away");
    // Emptied while its scene is on stage. At the next transition, even to the same scene, the
    // screen may sleep and the offer is dropped from the loader.
    offer->scenes.clear();
    Loader::SwitchToScene("Away");
    EXPECT_EQ(Arrive(), "Away");
    EXPECT_FALSE(Device::KeepsScreenAwake()) << "an offer that lists nothing lets the screen sleep";
    EXPECT_FALSE(Loader::FindOffer<Sleepless>());
}

TEST_F(SceneLoading, SimulatedTransitionsComeBackToTheSameScene) {
    const Ref<Scene> home = SceneManager::Active();
    Loader::SimulateTransition([&] { done += "back "; }, [&] { done += "ad "; });
    EXPECT_EQ(Arrive(), "(stuck)");
    AdsInterop::SetFullscreenAdVisible(false);
    // No frame is run after the ad closes: both callbacks have been called by then, the ad's
    // before the one for coming back.
    EXPECT_EQ(done, "ad back ");

    const auto detour = std::make_shared<Detour>();
    Loader::AddOffer(detour);
    Loader::SimulateTransition("Home", [&] { done += "again"; });
    app.Run(3);
    EXPECT_EQ(Loader::GetCurrentSceneName(), "Offer");
    detour->OnComplete();
    EXPECT_EQ(Arrive(), "Home");
    // Compared with the scene object taken at the start: Home is the very same one, never
    // reloaded, and Offer is no longer loaded.
    EXPECT_THAT(SceneManager::Loaded(), testing::ElementsAre(home));
    EXPECT_EQ(done, "ad back again");
}

TEST_F(SceneLoading, SpellsSizesAndPaths) {
    EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
    // 1572864 is 1.5 * 1024 * 1024 and 3407872 is 3.25 * 1024 * 1024; the unit is written once,
    // for both numbers.
    EXPECT_EQ(LoadableObject::BytesToString(1572864, 3407872), "1.5/3.25 Mb");

    VyrSettings::settings().global_bundle_storage_path = "https://host/texts/";
    VyrSettings::settings().localized_local_storage = {Language::English};
    const PathInfo path(".locale", false);
    // Russian is not among the locally stored languages, so its path starts at the global storage
    // and includes the version. English is, so it starts at the local folder and has no version.
    EXPECT_EQ(path.Path(Language::Russian, "here", "Phone", "7", true), "https://host/texts/Phone/7/russian.locale");
    EXPECT_EQ(path.Path(Language::English, "here", "Phone", "7", true), "here/Phone/english.locale");
    EXPECT_EQ(path.PathResource(Language::English, true, false), "texts/english.locale");
}

TEST_F(SceneLoading, ADownloadShowsItsBytesInTheChosenLanguage) {
    // Half of 2048 bytes gives the "1/2 Kb" expected below. The sixty frames keep the download
    // going while the message is being read.
    struct Download : LoadableObject {
        Download() : LoadableObject("download") { content_length = 2048; }
        float progress() const override { return 0.5f; }
        Routine GetInstruction() override {
            for (int frame = 0; frame < 60; ++frame) co_await NextFrame();
        }
    };
    Languages::SetLanguage(Language::Russian);
    std::make_shared<Download>()->LoadForNextScene();
    Loader::SwitchToScene("Away", 0);
    app.Run(0.5f);
    const auto text = ServiceMessage::Instance()->GetComponentInChildren<Text>();
    EXPECT_EQ(text->GetText(), "1/2 Kb Пожалуйста, подождите, скачивается обновление.");
    // A width above zero shows that the text was really laid out and not just assigned.
    EXPECT_GT(text->GetRect()->Size().x, 0);
    EXPECT_EQ(Arrive(), "Away");
    // The message goes away once the scene has been reached.
    EXPECT_FALSE(text->IsActiveAndEnabled());
}

}  // namespace

}  // namespace dollhouse
