/*
 * Checks how long sounds last, how pausing and looping affect them, and how loud the mix is. Most
 * tests run without a window, where playback advances with the app's frames, so lengths can be
 * compared as exact frame counts. The volume test reads the mixed samples from memory. The last
 * test relaunches the app with a window and lets the clip play through OpenAL in real time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

/// The clip is half a second of 440 Hz: thirty frames.
class Audio : public testing::Test {
protected:
    Audio() { LoadRadio(); }

    void LoadRadio() {
        app.LoadScene(R"([{"name": "Radio", "components": {"AudioSource": {"clip": "test/tone"}}}])");
        source = Named<AudioSource>("Radio");
    }

    int FramesUntilSilent() {
        int frames = 0;
        // The limit of 200 frames makes a sound that never ends fail its test instead of hanging
        // it.
        for (; source->IsPlaying() && frames < 200; ++frames) app.Step();
        return frames;
    }

    /// The peak of the next few frames, once the change of volume has settled.
    float Loudness() {
        app.Step(2);
        // Throws away what was mixed while the volume was still changing, so that only the next
        // two frames are measured. MixInMemory has to be called before this is used.
        AudioListener::TakeMixed();
        app.Step(2);
        return std::ranges::max(AudioListener::TakeMixed());
    }

    TestApp app;
    Ref<AudioSource> source;
};

TEST_F(Audio, AClipKnowsItsLengthAndRefusesOtherBytes) {
    EXPECT_EQ(source->Clip()->Name(), "tone");
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 0.5f);
    // Half a second at 22,050 samples a second.
    EXPECT_EQ(source->Clip()->Decode().size(), 11025u);
    const std::string bytes = *Resources::ReadFile("sounds/test/tone.ogg");
    // An empty file, foreign bytes and a real file cut off after 200 bytes must all be refused.
    for (const std::string& bad : {std::string(), std::string("not a sound"), bytes.substr(0, 200)}) {
        EXPECT_THROW(AudioClip::FromBytes("bad", bad), DataError);
    }
}

TEST_F(Audio, AClipEndsOnItsExactFrameWhateverTheTimeScale) {
    // Sound does not follow the game's time scale, so the clips end on time even at zero.
    Time::SetScale(0);
    const struct {
        float pitch, start;
        int frames;
    } cases[] = {{1, 0, 30}, {2, 0, 15}, {-0.5f, 0, 60}, {1, 0.25f, 15}};
    for (const auto& [pitch, start, frames] : cases) {
        source->SetPitch(pitch);
        source->SetPosition(start);
        source->Play();
        EXPECT_EQ(FramesUntilSilent(), frames) << pitch << " from " << start;
        EXPECT_EQ(source->PositionInSamples(), 0);
    }
}

TEST_F(Audio, PausesKeepThePlace) {
    source->Play();
    source->Pause();
    EXPECT_NE(source->PositionInSamples(), 0);
    app.Step(50);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    app.Step(10);

    AudioListener::SetPaused(true);
    app.Step(50);
    source->SetIgnoreListenerPause(true);
    // Ten frames were played after Resume and none of the 50 under the listener's pause, so 20 of
    // the 30 remain.
    EXPECT_EQ(FramesUntilSilent(), 20);
}

TEST_F(Audio, ALoopGoesOnButItsOneShotsDoNot) {
    source->SetLooping(true);
    source->Play();
    // Seventy frames are two full rounds and 10 frames of a third; with looping off, that round
    // still plays its last 20.
    app.Step(70);
    source->SetLooping(false);
    EXPECT_EQ(FramesUntilSilent(), 20);

    source->SetLooping(true);
    // The source is set to loop, yet a one-shot plays just once.
    source->PlayOneShot(source->Clip());
    EXPECT_EQ(FramesUntilSilent(), 30);
}

TEST_F(Audio, TheMixFollowsEveryVolumeAndEndsWithTheObject) {
    AudioListener::MixInMemory();
    source->SetLooping(true);
    source->Play();
    const float full = Loudness();
    EXPECT_GT(full, 0.2f);

    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    source->SetMixerGroup(std::make_shared<AudioMixerGroup>(AudioMixerGroup{"quiet", 0.5f}));
    // The three halves multiply: 0.5 for the source, 0.5 for the listener and 0.5 for the group
    // make an eighth.
    EXPECT_NEAR(Loudness(), full / 8, full / 50);
    source->SetMuted(true);
    EXPECT_NEAR(Loudness(), 0, 1e-3);
    source->SetMuted(false);
    AudioListener::SetPaused(true);
    EXPECT_NEAR(Loudness(), 0, 1e-3);
    AudioListener::SetPaused(false);
    // The volumes still stand after the mute and the pause, so the peak is back near an eighth,
    // above a tenth.
    EXPECT_GT(Loudness(), full / 10);
    DestroyNow(source->GetObject());
    EXPECT_NEAR(Loudness(), 0, 1e-3);
}

TEST_F(Audio, InAWindowAClipEndsWithOrWithoutASoundCard) {
    // OpenAL's "null" driver is a card that plays to nobody. A process that has already used OpenAL keeps
    // the driver it had.
    setenv("ALSOFT_DRIVERS", "null", 1);
    app.options.headless = false;
    app.Launch();
    // The relaunch begins a new run, so the source has to be fetched again from a newly loaded
    // scene.
    LoadRadio();
    source->SetPitch(4);
    source->Play();
    float furthest = 0;
    EXPECT_TRUE(app.RunUntil(
        [&] {
            // The card plays in real time on its own, so the loop has to give it time to get
            // through the clip.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            furthest = std::max(furthest, source->Position());
            return !source->IsPlaying();
        },
        60));
    // The position must not be reported beyond the clip's end, even while the source is finishing.
    EXPECT_LE(furthest, 0.5f);
    EXPECT_EQ(source->PositionInSamples(), 0);
}

}  // namespace
}  // namespace dollhouse
