/*
 * Measures what the audio service makes audible: volumes, muting, pausing, music across scene
 * changes, refused sounds, sequences and fades. Tone prepares a sound that plays only once Start
 * is called, and Peak measures the loudest sample over a time. Most loudness checks divide by a
 * first measurement, so they do not depend on how loud the clip itself is.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/storage/prefs.h"
#include "framework/core/pause_manager.h"
#include "framework/register.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/scenes/scene_loader_base.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using Sound = AudioControllerBase;

/// Listens to what is really mixed. The tone lasts half a second.
class AudioServiceTest : public testing::Test {
protected:
    AudioServiceTest() { AudioListener::MixInMemory(); }

    float Peak(float seconds) {
        // Lets a change made just before reach the mixer, and only then discards the old samples.
        // Times in the tests are therefore three frames longer for each Peak.
        app.Step(3);
        AudioListener::TakeMixed();
        app.Run(seconds);
        float peak = 0;
        for (const float sample : AudioListener::TakeMixed()) peak = std::max(peak, std::abs(sample));
        return peak;
    }
    AudioHandler Tone() { return Sound::Play(AudioClips{tone}); }

    static constexpr float Silence = 0.001f;
    TestApp app{RegisterFramework};
    std::shared_ptr<AudioClip> tone = Resources::Load<AudioClip>("test/tone");
};

TEST_F(AudioServiceTest, VolumeMultiplierMuteAndPauseAreHeard) {
    // Looped, because the tone would otherwise end before the measurement does.
    const PlayingSound voice = Tone().LikeVoice().Loop(true).Start();
    const float full = Peak(0.5f);
    // Guards the divisions below against a reference close to zero.
    ASSERT_GT(full, 0.05f);
    voice.Stop();
    Tone().Loop(true).Start();
    // An ordinary sound is heard at 0.8 of a voice. Halving the volume of sounds multiplies with
    // that: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(Peak(0.5f) / full, 0.8f, 0.03f);
    Sound::SetSoundsVolume(0.5f, false);
    EXPECT_NEAR(Peak(0.5f) / full, 0.4f, 0.03f);
    Sound::EnableSounds(false, false);
    EXPECT_LT(Peak(0.2f), Silence);
    // Switched on again first, so that the next silence can only come from the pause.
    Sound::EnableSounds(true, false);
    PauseManager::SetPause(true);
    EXPECT_LT(Peak(0.2f), Silence);
    Tone().IgnorePause(true).Start();
    EXPECT_GT(Peak(0.2f), Silence);
}

TEST_F(AudioServiceTest, TheMainVolumeIsKeptAsSetAndHeardBetweenSilenceAndFull) {
    // Half as loud as it could be, so that a main volume above full would be heard.
    Tone().Volume(0.5f).Loop(true).Start();
    const float full = Peak(0.5f);
    ASSERT_GT(full, 0.05f);
    // Each volume is returned and stored as given, but heard within 0 and 1: 2.5 sounds like 1 and
    // -0.5 is silent. The last pair shows that the looping tone survived the silence.
    const std::pair<float, float> cases[] = {{2.5f, 1}, {0.3f, 0.3f}, {-0.5f, 0}, {1, 1}};
    for (const auto& [volume, heard] : cases) {
        Sound::SetVolume(volume, true);
        EXPECT_EQ(Sound::GetVolume(), volume);
        EXPECT_EQ(Prefs::GetFloat(Sound::main_volume_settings_pref, 1), volume);
        EXPECT_NEAR(Peak(0.5f) / full, heard, 0.03f) << volume;
    }
}

TEST_F(AudioServiceTest, MusicLikeAndOtherGroupsSplitAllGroupsInOrder) {
    Sound::Groups music, others;
    for (AudioStreamContainer* group : Sound::GetGroups(true)) music.push_back(group);
    auto walk = Sound::GetGroups(false);
    for (AudioStreamContainer* group : walk) others.push_back(group);
    ASSERT_FALSE(music.empty());
    // Two are needed because the second one is read below.
    ASSERT_GE(others.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(music, &AudioStreamContainer::IsMusicLike));
    EXPECT_TRUE(std::ranges::none_of(others, &AudioStreamContainer::IsMusicLike));
    const Sound::Groups all = Sound::GetGroups();
    EXPECT_EQ(music.size() + others.size(), all.size());
    // Each group is replaced by its index in the full list. Rising indices mean the filter kept
    // the order, and the matching sizes above mean no group was lost.
    EXPECT_TRUE(
        std::ranges::is_sorted(others, {}, [&](auto* group) { return std::ranges::find(all, group) - all.begin(); }));

    // Walking a copy leaves the original where it was; a reset starts it over.
    ++walk;
    EXPECT_EQ(*walk.begin(), others[1]);
    walk.Reset();
    EXPECT_EQ(*walk, others.front());
}

TEST_F(AudioServiceTest, MusicPlaysOnThroughASceneChangeWhileEffectsStop) {
    app.WriteAsset("scenes/Next.json", R"({"objects": []})");
    const PlayingSound music = Sound::PlayMusic(tone);
    // Measured before the effect starts, as the level to which the mix must return once the scene
    // change has stopped the effect.
    const float musicAlone = Peak(0.5f);
    Tone().Loop(true).Start();
    SceneLoaderBase::SwitchToScene("Next");
    ASSERT_TRUE(
        app.RunUntil([] { return SceneLoaderBase::IsSceneActive("Next") && !SceneLoaderBase::IsLoadingLevel(); }));
    // Asking for the clip that is already playing returns the same sound and does not start it
    // anew.
    EXPECT_TRUE(Sound::PlayMusic(tone).Equals(music));
    EXPECT_GT(musicAlone, Silence);
    EXPECT_NEAR(Peak(0.5f), musicAlone, 0.01f);
}

TEST_F(AudioServiceTest, ASoundAskedForWhileTheScreenIsCoveredIsRefusedAndNeverCompletes) {
    app.WriteAsset("scenes/Next.json", R"({"objects": []})");
    // Held back, the scene being left stays for the whole least loading time.
    const auto transition = SceneLoaderBase::SwitchToScene("Next", 0);
    transition->AnimationDuration(3).AllowSceneActivation(false);
    // Waits until the screen is covered, the time in which sounds are refused.
    ASSERT_TRUE(app.RunUntil([] { return !Sound::IsValidPlay(); }));
    std::string called;
    const PlayingSound refused =
        Tone().OnComplete([&] { called += "complete "; }).OnStop([&] { called += "stop "; }).Start();
    // The caller gets the empty handle at once, but OnStop comes later: not within the first half
    // second, but after the further 0.6 that takes it past one second.
    EXPECT_TRUE(refused == PlayingSound::Empty());
    EXPECT_LT(Peak(0.5f), Silence);
    EXPECT_EQ(called, "");
    app.Run(0.6f);
    EXPECT_EQ(called, "stop ") << "a second of game time later, while the scene is still there";

    transition->AllowSceneActivation();
    ASSERT_TRUE(
        app.RunUntil([] { return SceneLoaderBase::IsSceneActive("Next") && !SceneLoaderBase::IsLoadingLevel(); }));
    app.Run(2);
    EXPECT_EQ(called, "stop ");
    Tone().Start();
    EXPECT_GT(Peak(0.3f), Silence) << "asked for again once the scene has changed";
}

TEST_F(AudioServiceTest, SequenceKeepsItsIntervalsAndFadeEndsOnTime) {
    int completed = 0;
    // The interval counts from the end of the clip before: tone from 0 to 0.5, silence until 1.1,
    // tone until 1.6. The peaks below sample one stretch each.
    Sound::Play(AudioClips{tone, tone}).Intervals({0, 0.6f}).OnComplete([&] { ++completed; }).Start();
    EXPECT_GT(Peak(0.55f), Silence);
    EXPECT_LT(Peak(0.4f), Silence);
    EXPECT_GT(Peak(0.4f), Silence);
    app.Run(0.4f);
    EXPECT_EQ(completed, 1);

    // Stops with a fade of one second. It is still audible after 0.75, and 0.75 + 0.1 + 0.13 plus
    // the three frames of Peak take it just past the end.
    const PlayingSound sound = Tone().Loop(true).Start().Stop(1);
    app.Run(0.75f);
    EXPECT_GT(Peak(0.1f), Silence);
    app.Run(0.13f);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_LT(Peak(0.1f), Silence);
}

TEST_F(AudioServiceTest, StaleHandlesZeroPitchAndMeddlingCallbacksAreSafe) {
    const PlayingSound stale = Tone().Start().Stop();
    const PlayingSound held = Tone().Pitch(0).Start();
    // The second tone may have taken over the source of the first, so a handle to an ended sound
    // must not stop what plays there now.
    stale.Stop();
    EXPECT_TRUE(held.IsPlaying());
    // At pitch zero the clip never advances, and dividing by the pitch would give infinity.
    EXPECT_TRUE(std::isfinite(held.TimeLeft()));

    const PlayingSound own = Tone().Start(SceneObject::Create("Own")->AddComponent<AudioSource>());
    // Called in the middle of Release: it stops another sound and starts twenty more, changing the
    // very sounds that Release is working through.
    held.OnStop([&] {
        own.Stop();
        for (int i = 0; i < 20; ++i) Tone().Start();
    });
    Sound::Release(false);
    EXPECT_FALSE(held.IsPlaying() || own.IsPlaying());
    EXPECT_TRUE(app.Problems().empty());
}

}  // namespace

}  // namespace dollhouse
