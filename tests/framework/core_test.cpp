/*
 * Drives the framework's core helpers inside a test application and checks what they leave behind.
 * Tests queue work, move the clock by stepping or running frames, then compare the result. Many
 * callbacks append a word to one string of the fixture, so a single comparison shows both which
 * calls ran and in what order. Tests that need other settings or device data write them first and
 * launch the application again, since a launch is what picks them up. Files and preferences
 * outlast such a relaunch, and several tests build on that.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/const_settings.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/do_smooth_instruction.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/pause_manager.h"
#include "framework/core/random_list.h"
#include "framework/core/texture_2d_utils.h"
#include "framework/core/utils.h"
#include "framework/core/vyr_debug.h"
#include "framework/core/vyr_settings.h"
#include "framework/core/weighted_random.h"
#include "framework/register.h"
#include "framework/services/store/application_info.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using testing::ElementsAre;

struct FrameworkCore : testing::Test {
    // The action holds a pointer to the fixture but its own copy of the word, so it may outlive
    // the caller's string, not the fixture. Copies of one action compare equal, which lets events
    // and queues recognise a repeat.
    Action Say(std::string word) {
        return [this, word] { said += word; };
    }

    // Declared before the application and therefore destroyed after it: an action that runs during
    // the application's teardown still finds the string alive.
    std::string said;
    TestApp app{RegisterFramework};
};

// The first call runs a once although it was added twice, drops the thrower, and skips b because
// the handler before it has just removed it. That leaves a, the remover and c, hence "ac" and a
// count of 3.
TEST_F(FrameworkCore, SafeEventDropsAThrowerAndSurvivesChangesDuringACall) {
    SafeEvent<> event;
    const Action a = Say("a"), b = Say("b");
    event += a;
    event += a;
    event += [] { throw std::runtime_error("boom"); };
    event += [&] { event -= b; };
    event += b;
    event += Say("c");
    event.Invoke();
    EXPECT_EQ(said, "ac");
    EXPECT_EQ(event.Count(), 3);
    // The trace leads from the throw to the catching place and stops there.
    const auto logged = std::ranges::find(app.log, LogLevel::Exception, &LogLine::level);
    ASSERT_NE(logged, app.log.end());
    EXPECT_EQ(logged->text, "CatchedException: SafeEvent runtime_error - boom");
    // The generated class name of this test opens the trace, because the throwing lambda is
    // declared inside it.
    EXPECT_THAT(logged->stackTrace, testing::StartsWith("FrameworkCore_SafeEventDropsAThrower"));
    EXPECT_THAT(logged->stackTrace, testing::HasSubstr("\nbool Catching<SafeEventBase::List::Walk("));
    EXPECT_THAT(logged->stackTrace, testing::EndsWith(")\n^^^"));
    // The lambda's own name can also contain TestBody(), so the line break is part of the search:
    // a line ending there would be the test's own frame, which lies beyond the catching place.
    EXPECT_THAT(logged->stackTrace, testing::Not(testing::HasSubstr("TestBody()\n")));

    // The handlers are taken out before they run, so b, added by one of them, is neither called
    // now nor cleared. The string grows to "acac" and b alone remains.
    event += [&] { event += b; };
    event.InvokeAndClear();
    EXPECT_THAT(event.GetInvocationList(), ElementsAre(b));

    // Clearing from inside a call also stops the handlers still to come: b runs, the list is
    // emptied, and a is not reached, which gives "acacb".
    event += [&] { event.Clear(); };
    event += a;
    event.Invoke();
    EXPECT_EQ(said, "acacb");
    EXPECT_FALSE(event);
}

TEST_F(FrameworkCore, SettingsSwitchOffStartUpAndSwitchOnLogging) {
    app.WriteAsset(
        "settings/ProjectSettings.json",
        R"({"static_awake_initialization": false, "audio_controller_debug": true, "custom_global_assets_version": 0})");
    app.Launch();
    // A custom version of 0 does not become a folder named 0.
    EXPECT_EQ(VyrSettings::settings().global_assets_version_folder(), "100");
    // The skip travels as an exception, so the rest of the start-up step is left out. The log
    // notes it without a stack trace.
    EXPECT_THROW(PauseManager::StaticAwake(), AwakeStatic::SkipAwakeStatic);
    const auto skipped = std::ranges::find(app.log, "AwakeStatic::SkipAwakeStatic: by Vyr Settings.", &LogLine::text);
    ASSERT_NE(skipped, app.log.end());
    EXPECT_EQ(skipped->stackTrace, "") << "a step switched off is no fault";
    // The settings file turned on the audio channel alone; the game channel stays silent.
    // Switching audio off at run time then overrides the file.
    VyrDebugExtensions::Log(VyrDebug::Audio, "heard");
    VyrDebugExtensions::Log(VyrDebug::Game, "unheard");
    VyrDebugExtensions::SetEnabled(VyrDebug::Audio, false);
    VyrDebugExtensions::Log(VyrDebug::Audio, "unheard");
    EXPECT_TRUE(app.Logged("Vyr Audio ► heard"));
    EXPECT_FALSE(app.Logged("unheard"));
}

TEST_F(FrameworkCore, AnAgentIsSingleAndItsContainerStays) {
    const auto first = ApplicationEventAgent::Instance();
    // A second agent on another object must give way to the first. The reference turns false once
    // the component is destroyed, which the step below allows for.
    const auto second = SceneObject::Create("Other")->AddComponent<ApplicationEventAgent>();
    // Asks for the destruction of the object that holds the services. The request has to be
    // refused, since the first agent is still expected after the step and a scene load.
    ApplicationEventAgent::Destroy(ServiceContainer::gameObject());
    app.Step();
    EXPECT_FALSE(second);
    app.LoadScene("[]");
    EXPECT_TRUE(first && first == ApplicationEventAgent::Instance());
}

TEST_F(FrameworkCore, PauseFollowsTheApplicationUnlessLockedOrUnderAnAd) {
    const auto object = SceneObject::Create("Cup")->GetTransform();
    const Tween running = Tweens::LocalMoveX(object, 1, 5), held = Tweens::LocalMoveY(object, 1, 5);
    // Paused by hand before the application is, so the later resume must restart the running tween
    // and leave this one alone.
    held.Pause();
    Application::SetPaused(true);
    EXPECT_FALSE(running.IsPlaying());
    Application::SetPaused(false);
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_FALSE(held.IsPlaying());

    // A fullscreen advertisement also pauses the application, yet while it is shown that must not
    // count as a pause of the game.
    AdsInterop::SetFullscreenAdVisible(true);
    Application::SetPaused(true);
    EXPECT_FALSE(PauseManager::IsPaused());
    AdsInterop::SetFullscreenAdVisible(false);

    // A pause set by code holds when the application comes back, and even against a time scale
    // changed elsewhere: the next frame puts the scale back to 0. Lifting the pause restores 1.
    PauseManager::SetPause(true);
    Application::SetPaused(false);
    Time::SetScale(1);
    app.Step();
    EXPECT_EQ(Time::Scale(), 0);
    PauseManager::SetPause(false);
    app.Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FrameworkCore, DelayedCallsKeepToTheirClockAndScene) {
    // The scene load drops this call; the other two ask to be kept. The real-time one fires at 1 s
    // during the pause, while the scaled one waits out its 0.5 s afterwards. The repeat then ticks
    // at 1 s and 2 s of the 2.5 s run, and stays quiet once stopped.
    DelayedCallHandler::DelayedCall(Say("lost"), 1);
    DelayedCallHandler::DelayedCall(Say("real "), 1, true);
    DelayedCallHandler::DelayedCallScaled(Say("game "), 0.5f, true);
    app.LoadScene("[]");
    PauseManager::SetPause(true);
    app.Run(2);
    PauseManager::SetPause(false);
    const auto ticking = DelayedCallHandler::InvokeRepeating(Say("."), 1);
    app.Run(2.5f);
    ticking.Stop();
    app.Run(2);
    EXPECT_EQ(said, "real game ..");
    // An interval of zero would never let time advance between two calls, so it is refused at
    // once.
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Say("."), 0), std::invalid_argument);

    // A real-time repeat starts its wait over after each call and keeps going through the pause.
    said.clear();
    PauseManager::SetPause(true);
    const auto realTicking = DelayedCallHandler::InvokeRepeating(Say("r"), 1, true);
    const auto gameTicking = DelayedCallHandler::InvokeRepeating(Say("g"), 1, false);
    // Each wait may overshoot by part of a frame and the next starts from there, so the half
    // second on top leaves room for three calls without reaching a fourth.
    app.Run(3.5f);
    EXPECT_EQ(said, "rrr");
    realTicking.Stop();
    gameTicking.Stop();
    PauseManager::SetPause(false);
}

TEST_F(FrameworkCore, NextFrameQueueTakesAnyThreadAndOutlivesFailures) {
    const Action once = Say("1");
    NextFrameCall::Add([] { throw std::runtime_error("boom"); });
    // The same one-time call queued twice in a frame runs once. Queued again while the queue is
    // running, it counts as new and belongs to the next frame, so "1t" becomes "1t1".
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::Add([&] { NextFrameCall::AddOneTimeCall(once); });
    // Joined before the step, so the thread's call is surely queued, and last in order.
    std::thread([&] { NextFrameCall::Add(Say("t")); }).join();
    app.Step();
    EXPECT_EQ(said, "1t");
    app.Step();
    EXPECT_EQ(said, "1t1");
    EXPECT_THAT(app.Problems(), ElementsAre(testing::HasSubstr("NextFrameCall runtime_error - boom")));
}

TEST_F(FrameworkCore, ACallDueWithinAFrameRunsInTheNextUnlessTheGameIsPaused) {
    app.Step();
    // A delay shorter than a frame needs no timer: the call goes to the next frame and the
    // returned handle is empty, leaving nothing to stop.
    EXPECT_FALSE(DelayedCallHandler::Invoke(Say("soon "), 0.001f)) << "no wait of its own";
    EXPECT_EQ(said, "");
    app.Step();
    EXPECT_EQ(said, "soon ");

    // A paused frame lasts no game time, so the same delay is waited in game time.
    PauseManager::SetPause(true);
    app.Step();
    // Here the handle is valid because a real wait was started. A full second of paused frames
    // does not use up even this 0.001 s.
    EXPECT_TRUE(DelayedCallHandler::Invoke(Say("later"), 0.001f));
    app.Run(1);
    EXPECT_EQ(said, "soon ");
    PauseManager::SetPause(false);
    app.Run(0.1f);
    EXPECT_EQ(said, "soon later");
}

TEST_F(FrameworkCore, PreferencesAskedToBeSavedTenTimesInAFrameAreWrittenOnce) {
    int writes = 0;
    Files::InterceptWrites([&](Files::WriteStep step, const std::string& path) {
        // Adds one when the preferences file is put in place by the rename, so the earlier steps
        // of the same write are not counted. Returning true lets the write go on.
        writes += step == Files::WriteStep::Rename && path.ends_with("prefs.json");
        return true;
    });
    Prefs::SetInt("first", 1);
    for (int call = 0; call < 10; ++call) {
        NextFrameCall::SavePrefs();
        // Work queued between the calls, which a second write would catch.
        if (call == 0) NextFrameCall::Add([] { Prefs::SetInt("second", 2); });
    }
    EXPECT_EQ(writes, 0);
    app.Step();
    EXPECT_EQ(writes, 1);
    // The first request queued the save ahead of the change to "second". A save queued by one of
    // the nine later requests would have run after that change and contained it.
    const auto saved = Files::Read(Files::DataFolder() + "/prefs.json");
    EXPECT_THAT(saved.value_or(""),
                testing::AllOf(testing::HasSubstr("first"), testing::Not(testing::HasSubstr("second"))));

    // Asked from within the frame's queue, it is written in the frame after.
    NextFrameCall::Add([] { NextFrameCall::SavePrefs(); });
    app.Step();
    EXPECT_EQ(writes, 1);
    app.Step();
    EXPECT_EQ(writes, 2);
    EXPECT_THAT(Files::Read(Files::DataFolder() + "/prefs.json").value_or(""), testing::HasSubstr("second"));
    // The hook refers to the local counter and must be gone before the counter is.
    Files::InterceptWrites({});
}

TEST_F(FrameworkCore, SmoothValueGoesThereAndBack) {
    float value = 0;
    // Two passes of 2 s, there and back. After 3 s the second pass is half done, so the value is
    // near 5; the tolerance covers the length of a frame. After 5 s it must be exactly 0, not
    // merely close.
    CoroutineHandler::Start(
        DoSmoothInstruction(0, 10, 2, [&](float now) { value = now; }).SetLoop(2, true).OnComplete(Say("end")));
    app.Run(3);
    EXPECT_NEAR(value, 5, 0.3);
    app.Run(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(said, "end");

    // Without a duration there is no speed, yet every pass still ends.
    CoroutineHandler::Start(
        DoSmoothInstruction(0, 10, 0, [&](float now) { value = now; }).SetLoop(3, true).OnComplete(Say(" again")));
    app.Run(0.1f);
    // Three passes go there, back and there again, so the value ends at 10 rather than at its
    // start.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(said, "end again");
}

TEST_F(FrameworkCore, AnalyticsParsesMessagesAndLogsScreens) {
    // Spaces are trimmed and the empty piece between two semicolons is passed over. Plain digits
    // that fit become an int and a single dot gives a float; 1.2.3, -5 and a number too large for
    // an int stay text. A name without a value turns into the message field.
    EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss("a: 12 ;t:1.5;;v:1.2.3;n:-5;big:9999999999;hi:"),
              (AnalyticsFields{
                  {"a", 12}, {"t", 1.5f}, {"v", "1.2.3"}, {"n", "-5"}, {"big", "9999999999"}, {"message", "hi"}}));
    EXPECT_THROW(AnalyticsManager::LogEvent("e", "a:1;a:2"), std::invalid_argument);

    AnalyticsManager::OnLogEvent().Add([&](const std::string& name, const AnalyticsFields* fields) {
        said += name + " " + AnalyticsManager::ConvertFieldsToString(fields);
    });
    // A name of 41 characters is refused before the listeners hear of it, and neither does the
    // scene called None reach them. Only the Hall screen is heard, with the game mode added to its
    // name.
    AnalyticsManager::Log(std::string(41, 'x'));
    AnalyticsManager::game_mode() = 3;
    SceneManager::SetActive(SceneManager::CreateEmpty("None"));
    SceneManager::SetActive(SceneManager::CreateEmpty("Hall"));
    EXPECT_EQ(said, "LogScreen message:Hall_3");
}

TEST_F(FrameworkCore, TimeStampsAndTheIdOutliveTheRun) {
    const std::string id = Utils::GetUID();
    Utils::SetCurrentTimeToPref("stamp");
    Prefs::SetString("bad", "soon");
    app.Launch();
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(Utils::GetUID(), id);
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, true));
    // A stamp that cannot be read counts as long past, so damaged data does not block the caller
    // for good.
    EXPECT_TRUE(Utils::HasTimePassed("bad", 1, true));
    Clock::Simulate(Clock::Now() + std::chrono::hours(25));
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, false));
}

TEST_F(FrameworkCore, UtilitiesHoldAtTheirEdges) {
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A complete numeric entity is removed; one without its semicolon is left as it stands.
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&#1"), "ab&#1");
    EXPECT_EQ(Utils::ToEnum("russian", Language::None), Language::Russian);
    EXPECT_EQ(Utils::ToEnum("", Language::Thai), Language::Thai);
    EXPECT_EQ(ConstSettings::GetVersionNumber("2.10.1"), 2101);
    // The number does not fit an int, and the answer falls back to 1.
    EXPECT_EQ(ConstSettings::GetVersionNumber("99999999999"), 1);
    // The weights sum to 4, giving the bounds 0.25, 0.5 and 1. A value equal to a bound belongs to
    // that entry, so 0.5 picks index 1.
    EXPECT_EQ(WeightedRandom::BinarySearch(0.5f, WeightedRandom::CalcLookups({1, 1, 2})), 1);
    // Rounding can leave the last bound below 1; a value beyond it still yields the last index
    // instead of one past the end.
    EXPECT_EQ(WeightedRandom::BinarySearch(1, {0.5f, 0.99f}), 1);

    app.LoadScene(R"([{"name": "Camera", "components": {"Camera": {}}}])");
    // Equal limits leave a range of zero, which must not be divided by.
    EXPECT_EQ(Utils::GetAspectDelta(1.5f, 1.5f), 0);
    // 7/9 is where an aspect of 16/9 lies on the way from 1 to 2.
    EXPECT_NEAR(Utils::GetAspectDelta(2, 1), 7 / 9.0, 1e-4);

    RandomList<int> cycle(std::vector{1, 2, 3});
    const std::vector round = {cycle.Get(), cycle.Get(), cycle.Get()};
    EXPECT_THAT(round, testing::UnorderedElementsAre(1, 2, 3));
    // The shuffled order is kept from round to round, so the fourth value equals the first.
    EXPECT_EQ(cycle.Get(), round[0]);
}

TEST_F(FrameworkCore, IconsStayInTheirFolderAndBrokenOnesAreDeleted) {
    const std::string folder = Files::PersistentFolder() + "/VyrPromo/";
    EXPECT_EQ(ConstSettings::GetStorageIconPath("abc/def"), folder + "abc.png");
    // Nothing after the folder may be a separator of either kind, or the name could lead out of
    // the folder.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("..\\up").find_first_of("/\\", folder.size()), std::string::npos);
    Texture2DUtils::CacheLikeIconFor("abc", Bitmap(4, 4));
    EXPECT_TRUE(Texture2DUtils::TryLoadIconFor("abc"));
    // The damaged file has to go once loading fails, or each later attempt would meet it again.
    Files::Replace(folder + "abc.png", "junk");
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("abc"));
    EXPECT_FALSE(Files::Exists(folder + "abc.png"));
}

TEST_F(FrameworkCore, StoreLinkUsesTheCachedRecordOrElseTheShippedOne) {
    // The referrer is itself a value within the query, so its own = and & are written as %3D and
    // %26.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=org.dollhouse.game&referrer=utm_source%3DOpenSelf%26utm_medium%3Dvyr_referral");
    app.WriteDevice(R"({"platform": "iOS"})");
    app.WriteAsset("text/iOSAppStoreInfo.json", R"({"bundleId": "org.dollhouse.game", "trackId": 12})");
    // With the cached record unreadable, the shipped one answers. Its trackId is a number in the
    // file and is read as the text 12.
    Files::Replace(ApplicationInfo::CachePath(), "{broken");
    app.Launch();
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "12");
    EXPECT_TRUE(app.Logged("Read AppStore Info from Cache"));
    // Without a link service there is no short link to make.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), std::string(ConstSettings::appleStoreUrl) + "12");

    ApplicationInfo::GetCurrent()->trackId = "34";
    // The shipped record still says 12, so 34 can come from nowhere but the cache.
    Files::Replace(ApplicationInfo::CachePath(), ApplicationInfo::GetCurrent()->ToJson());
    app.WriteDevice(R"({"platform": "iOS", "deep_link_domain": "links.test"})");
    app.Launch();
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "34");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "https://app34.links.test/?link=" + std::string(ConstSettings::appleStoreUrl) +
                  "34&ibi=34&isi=34&utm_source=OpenSelf&utm_medium=vyr_referral&efr=1");
}

}  // namespace

}  // namespace dollhouse
