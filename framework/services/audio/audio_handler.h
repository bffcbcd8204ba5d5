#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/vyr_settings.h"
#include "framework/services/audio/playing_sound.h"

namespace dollhouse {

using AudioClips = std::vector<std::shared_ptr<AudioClip>>;

/// A request for a sound, which plays only once started:
///     AudioControllerBase::Play(clips).Volume(0.5f).OnComplete(next).Start();
/// While its sound plays, the setters act on that sound or are refused.
class AudioHandler {
public:
    /// The seconds that are reported for a sound that does not play.
    static constexpr float SilentLength = 0.1f;

    AudioHandler() = default;
    explicit AudioHandler(AudioClips clips) : audio_clips(std::move(clips)) {}

    /// How long the clip takes at the pitch; finite even at a pitch of 0.
    static float Duration(const AudioClip& clip, float pitch);

    AudioHandler& Group(int index) { return BeforeStart("Group", stream_group_id, index); }
    AudioHandler& LikeVoice() { return Group(AudioGroupSettings::VOICE); }
    AudioHandler& LikeMusic() { return Group(AudioGroupSettings::MUSIC); }
    /// A negative volume means 1.
    AudioHandler& Volume(float value);
    AudioHandler& Loop(bool value) { return Loops(value ? -1 : 0); }
    /// A negative number of passes means no end.
    AudioHandler& Loops(int passes);
    AudioHandler& Pitch(float value);
    AudioHandler& MixerGroup(std::shared_ptr<AudioMixerGroup> group);
    /// When the sound ends by itself.
    AudioHandler& OnComplete(const Action& action);
    /// When it ends for any reason.
    AudioHandler& OnStop(const Action& action);
    AudioHandler& IgnorePause(bool ignore) { return BeforeStart("Ignore Pause", ignore_pause, ignore); }
    /// The wait before each clip, and perhaps one after the last.
    AudioHandler& Intervals(std::vector<float> waits) { return BeforeStart("Intervals", intervals, std::move(waits)); }
    AudioHandler& AddIntervals(const std::vector<float>& waits);
    /// Without duplicates, a request for a clip that already plays in its group joins that sound.
    AudioHandler& AllowDuplicate(bool allow) { return BeforeStart("AllowDuplicate", duplicates_allowed, allow); }
    AudioHandler& StartTime(float seconds) { return BeforeStart("StartTime", start_time, seconds); }
    /// A single clip then counts as playing until it is stopped.
    AudioHandler& DisableManagedStopCall();

    AudioHandler& SetVolume(float value) { return Volume(value); }
    AudioHandler& SetLoop(bool value) { return Loop(value); }
    AudioHandler& SetPitch(float value) { return Pitch(value); }
    AudioHandler& SetMixerGroup(std::shared_ptr<AudioMixerGroup> group) { return MixerGroup(std::move(group)); }
    AudioHandler& SetIgnorePause(bool ignore) { return IgnorePause(ignore); }
    AudioHandler& SetIntervals(std::vector<float> waits) { return Intervals(std::move(waits)); }

    /// Plays on the given source, or on one of the group's.
    PlayingSound Start(Ref<AudioSource> source = {});
    PlayingSound Play(Ref<AudioSource> source = {}) { return Start(source); }
    /// Starts it unless it plays.
    PlayingSound Playing() { return isSoundStarted() ? playingSound : Start(); }
    Routine Wait() { return Playing().Wait(); }
    /// A voice line: `animation_action` is told true now and false on completion. A muted group starts nothing.
    PlayingSound StartPhrase(const Handler<bool>& animation_action);

    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    bool isSoundStarted() const { return playingSound.IsPlaying(); }
    /// One pass, without the wait after the last clip.
    float CalculateFullLength() const;
    /// The seconds left; it starts the sound unless it plays.
    explicit operator float() { return isSoundStarted() ? playingSound.TimeLeft() : Start().Length(); }

private:
    friend class AudioStream;

    template <class T>
    AudioHandler& BeforeStart(std::string_view name, T& field, T value) {
        if (!IsRefused(name)) field = std::move(value);
        return *this;
    }
    bool IsRefused(std::string_view name) const;
    PlayingSound Begin(Ref<AudioSource> source);
    void Join(const PlayingSound& sound) const;

    bool loop = false;
    float volume = 1;
    int stream_group_id = AudioGroupSettings::FX;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    int repeats = 0;
    float pitch = 1;
    float start_time = 0;
    std::vector<float> intervals;
    std::shared_ptr<AudioMixerGroup> mixer_group;
    std::vector<Action> complete_action;
    std::vector<Action> stop_action;
    AudioClips audio_clips;
    PlayingSound playingSound;
};

}  // namespace dollhouse
