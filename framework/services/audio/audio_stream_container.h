#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/multicast_event.h"
#include "framework/core/safe_event.h"
#include "framework/services/audio/audio_handler.h"

namespace dollhouse {

/// One group of sounds: a growing pool of sources that outlives the scenes, under a stored volume and mute.
class AudioStreamContainer {
public:
    /// Carries a clip's name (empty for any) and a count, to which code that plays sounds by itself may add.
    using CounterCallback = MulticastEvent<std::string, int*>;

    static constexpr const char* settings_volume_pref = "vyrgroupvolume";
    static constexpr const char* settings_muted_pref = "vyrgroupmuted";

    AudioStreamContainer(AudioGroupSettings group_settings, std::string name);

    bool IsMusicLike() const { return _settings.isMusicLike; }
    Ref<SceneObject> src_parent() const { return _pool; }

    float Volume() const { return _volume; }
    void SetVolume(float volume, bool save_prefs = false);
    /// Fades in steps of 0.2 s of real time.
    void SetVolume(float volume, float duration, bool save_prefs);
    float VolumeMultiplierForStreams() const { return _volume * _settings.volume_multiplier; }
    bool IsMuted() const { return _mute; }
    void Mute(bool mute, bool save_prefs);
    /// In a solo group a new sound stops the others.
    bool Solo() const { return _solo; }
    void SetSolo(bool solo) { _solo = solo; }
    /// Whether pitch follows the time scale.
    bool HandleTimeScale() const { return _handleTimeScale; }
    void SetHandleTimeScale(bool handle);

    /// Answers how many sounds it stopped.
    int StopSound(const std::string& snd_name, float fade_duration);
    void StopSounds(float fade_duration);
    void Release() { StopSounds(0); }
    bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) const;
    bool IsSoundPlayingAny() const;
    PlayingSound GetPlaying(std::string_view snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    /// An idle stream of the pool, or a new one.
    std::shared_ptr<AudioStream> GetEmpty();
    void OnPrepareNewSound();
    void BindStream(std::shared_ptr<AudioStream> stream) { _elements.push_back(std::move(stream)); }
    void UnbindStream(const AudioStream& stream);

    CounterCallback OnSoundPlayingRequest;
    CounterCallback OnStopSound;
    /// Carries the volume times the group's multiplier.
    MulticastEvent<float> OnGroupVolumeChanged;
    SafeEvent<bool> OnGroupMuted;

private:
    Routine Fade(float target, float duration);
    void ApplyVolume(float volume);
    void SaveVolume(float volume) const;
    int Count(const CounterCallback& listeners, const std::string& snd_name, int counter) const;

    std::string _name;
    AudioGroupSettings _settings;
    Ref<SceneObject> _pool;
    /// Walks that stop sounds take a copy, since the sounds' callbacks may stop and start others.
    std::vector<std::shared_ptr<AudioStream>> _elements;
    float _volume;
    bool _mute;
    bool _solo;
    bool _handleTimeScale = false;
    RoutineHandle _fade;
};

}  // namespace dollhouse
