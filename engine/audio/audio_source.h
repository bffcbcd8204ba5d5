#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace dollhouse {

/// A volume that several sources share.
struct AudioMixerGroup {
    std::string name;
    float volume = 1;
};

/// Plays one clip at a time, and any number of one-shots over it, in real time whatever the time scale.
/// It is silent unless active and enabled, and stops when it no longer is.
class AudioSource final : public Component {
public:
    static void Describe(Class<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Starts the clip, from the position set while it was stopped; restarts it if it plays, resumes it if paused.
    void Play();
    /// Does nothing without a clip, or while the listener is hushed.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();
    /// False while paused by Pause; the listener's pause does not change it.
    bool IsPlaying() const;

    /// In the clip's seconds or samples; 0 once it has ended or been stopped.
    float Position() const;
    std::int64_t PositionInSamples() const;
    void SetPosition(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    /// The speed of play; its sign is ignored, and 0 holds the sound.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool IsMuted() const { return _mute; }
    void SetMuted(bool mute) { _mute = mute; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    /// Whether the clip starts each time the source is enabled.
    bool PlaysOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool IgnoresListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }
    const std::shared_ptr<AudioMixerGroup>& MixerGroup() const { return _mixerGroup; }
    void SetMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _mixerGroup = std::move(group); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void PlayAtFullVolume(std::shared_ptr<AudioClip> clip) { PlayOneShot(std::move(clip)); }

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _mixerGroup;
    float _volume = 1;
    float _pitch = 1;
    float _startPosition = 0;
    bool _mute = false;
    bool _loop = false;
    bool _playOnAwake = false;
    bool _ignoreListenerPause = false;
};

}  // namespace dollhouse
