/*
 * Checks that sequences of clips keep their state through pauses and many loops, judged by the
 * samples the mixer produces as well as by the handle. Peak runs the app for a while and returns
 * the loudest sample of that time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "framework/register.h"
#include "framework/services/audio/audio_controller_base.h"
#include "tests/support/test_app.h"

namespace dollhouse {
namespace {

using Sound = AudioControllerBase;

/// Listens to what is really mixed. The tone lasts half a second.
class AudioSequence : public testing::Test {
protected:
    AudioSequence() { AudioListener::MixInMemory(); }

    float Peak(float seconds) {
        // Throws away what was mixed earlier, so that the peak covers only the coming seconds.
        AudioListener::TakeMixed();
        app.Run(seconds);
        float peak = 0;
        for (const float sample : AudioListener::TakeMixed()) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    static constexpr float Silence = 0.001f;
    TestApp app{RegisterFramework};
    std::shared_ptr<AudioClip> tone = Resources::Load<AudioClip>("test/tone");
};

TEST_F(AudioSequence, OnePausedInAWaitStaysSilentWhenTheWaitEnds) {
    int completed = 0;
    const PlayingSound sound =
        Sound::Play(AudioClips{tone, tone}).Intervals({0, 0.6f}).OnComplete([&] { ++completed; }).Start();
    EXPECT_GT(Peak(0.6f), Silence);
    // The first clip ended at 0.5 and the wait lasts until 1.1, so this pause falls inside it and
    // outlasts it.
    sound.Pause(true);
    EXPECT_LT(Peak(1), Silence) << "the second clip began during the pause";
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(completed, 0);
    sound.Pause(false);
    // The wait ran out during the pause, so the second clip is heard at once. Half a second of it
    // fits into the 0.7 seconds run from here.
    EXPECT_GT(Peak(0.4f), Silence);
    app.Run(0.3f);
    EXPECT_EQ(completed, 1);
}

TEST_F(AudioSequence, AnEndlessOneStillLoopsAfterManyPasses) {
    const PlayingSound sound = Sound::Play(AudioClips{tone}).Intervals({0.2f}).Loop(true).Start();
    // A pass takes 0.5 + 0.2 = 0.7 seconds, so this covers four of them. A later peak over 0.7
    // seconds must therefore meet the tone.
    app.Run(3);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.Loop());
    EXPECT_EQ(sound.Loops(), -1);
    EXPECT_GT(Peak(0.7f), Silence);
}

}  // namespace
}  // namespace dollhouse
