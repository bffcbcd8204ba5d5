#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/safe_event.h"
#include "framework/services/audio/audio_handler.h"

namespace dollhouse {

class AudioStreamContainer;

/// The clips that a stream plays in turn.
struct AudioSequenceStream {
    AudioClips clips;
    std::vector<float> intervals;
    float length = 0;
    /// The passes left; negative for no end.
    int repeats = 0;
};

/// One source in the service of a group, and the state of the sound that it plays.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    /// The new stream joins the group. One on a caller's own source leaves it again when it stops.
    static std::shared_ptr<AudioStream> Create(Ref<AudioSource> src, AudioStreamContainer& container);
    AudioStream(Ref<AudioSource> src, AudioStreamContainer& container) : src(src), container(container) {}

    /// With `firstOnly` it plays a single clip, otherwise a sequence.
    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Stop();
    /// Fades out first, but for no longer than the sound has left.
    void Stop(float fade_duration);
    void Pause(bool pause);
    /// The sound has ended by itself: the stop handlers run, then the completion callbacks.
    void CompleteStream();

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, Action callback);
    void SetMute(bool mute);
    void SetPitch(float pitch);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::shared_ptr<AudioMixerGroup> group) { src->SetMixerGroup(std::move(group)); }
    void OnGroupVolume(float volume);
    void StartSoundStopMonitor();
    void KillSoundStopMonitor() { sound_stop_monitor.Stop(); }

    int Loops() const;
    float GetTimeLeft() const;
    float GetLength() const;
    bool IsSequence() const { return sequence_playing.has_value(); }
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
    std::string GetClipName() const;
    bool IsAttachedTo(Ref<SceneObject> object) const { return src && src->GetObject() == object; }
    bool IsPooled() const;
    void LogClip(std::string_view msg, bool error) const;
    explicit operator bool() const { return static_cast<bool>(src); }

    const Ref<AudioSource> src;
    /// From Play until it stops, paused or not.
    bool playing = false;
    bool paused = false;
    bool mute_self = false;
    float volume_self = 1;
    float pitch_self = 1;
    /// Counts the sounds played, so that a handle knows its own.
    std::uint64_t soundNumber = 0;
    std::vector<Action> OnComplete;
    SafeEvent<> OnStop;

private:
    using Self = std::shared_ptr<AudioStream>;

    static Routine WaitForEndAudio(Self self);
    static Routine WatchEnd(Self self);
    static Routine PlaySequence(Self self);
    static Routine Fade(Self self, float duration, float target, Action callback);

    AudioStreamContainer& container;
    std::optional<AudioSequenceStream> sequence_playing;
    RoutineHandle sequence_action;
    RoutineHandle sound_stop_monitor;
    RoutineHandle smooth_volume_change_action;
};

}  // namespace dollhouse
