#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/audio_source.h"

namespace dollhouse {

class AudioStream;

/// A handle to one sound. It empties when the sound stops, so it never reaches whatever its stream plays next;
/// an empty handle changes nothing and gives neutral answers.
class PlayingSound {
public:
    PlayingSound() = default;
    /// Empty unless the stream is playing.
    explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);
    static PlayingSound Empty() { return {}; }

    bool IsPlaying() const { return Live() != nullptr; }
    bool IsSequence() const;
    bool IsPaused() const;
    float Volume() const;
    bool Mute() const;
    bool Loop() const { return Loops() == -1; }
    int Loops() const;
    bool IgnoreListenerPause() const;
    std::shared_ptr<AudioClip> Clip() const;
    float Length() const;
    float TimeLeft() const;
    float Time() const;
    float Pitch() const;
    std::shared_ptr<AudioMixerGroup> MixerGroup() const;
    /// Empty unless the sound plays on one of its group's own sources.
    Ref<AudioSource> TryGetSource() const;
    explicit operator float() const { return TimeLeft(); }

    /// A negative volume means 1.
    const PlayingSound& Volume(float volume) const;
    const PlayingSound& Loop(bool loop) const { return Loops(loop ? -1 : 0); }
    const PlayingSound& Loops(int passes) const;
    const PlayingSound& Mute(bool mute) const;
    const PlayingSound& Pitch(float pitch) const;
    const PlayingSound& MixerGroup(std::shared_ptr<AudioMixerGroup> group) const;
    const PlayingSound& Time(float seconds) const;
    const PlayingSound& FadeVolume(float target, float duration, Action callback = {}) const;
    /// On an empty handle these two call back in the next frame.
    const PlayingSound& OnComplete(const Action& action) const;
    const PlayingSound& OnStop(const Action& action) const;
    const PlayingSound& Pause(bool pause) const;
    const PlayingSound& Stop(float fade_duration = 0) const;

    /// Lasts while the sound plays; for an empty handle, while a change of scene refuses new sounds.
    Routine Wait() const { return WaitFor(*this); }
    /// Lets go of the sound without stopping it.
    void Dispose() { _stream.reset(); }

    /// All empty handles are equal.
    bool operator==(const PlayingSound& other) const { return Live() == other.Live(); }
    bool Equals(const PlayingSound& other) const { return IsPlaying() && *this == other; }
    std::size_t GetHashCode() const { return std::hash<std::shared_ptr<AudioStream>>()(Live()); }

private:
    static Routine WaitFor(PlayingSound sound);
    std::shared_ptr<AudioStream> Live() const;
    /// Like Live, but logs the use of a handle whose sound is over.
    std::shared_ptr<AudioStream> Allowed() const;

    std::weak_ptr<AudioStream> _stream;
    /// Which of the stream's sounds this is; 0 for a handle that never had one.
    std::uint64_t _sound = 0;
};

}  // namespace dollhouse
