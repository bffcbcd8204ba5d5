/*
 * Holds the volume, mute and solo state of one group and spreads changes to its streams. Volume
 * and mute are read from the preferences at construction and written back only on request. Streams
 * join through BindStream; pooled ones are lent again by GetEmpty once idle. Searches and stops by
 * name go through the streams and then let listeners add their own sounds through Count.
 */
#include "framework/services/audio/audio_stream_container.h"

#include <fmt/core.h>

#include "engine/storage/prefs.h"
#include "framework/core/catched_exception.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/audio/audio_stream.h"

namespace dollhouse {

// The name is part of both preference keys and of the pool's title, so it must be initialized
// first, and changing it loses the stored values. Without stored values the volume is 1.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings group_settings, std::string name)
    : _name(std::move(name)),
      _settings(group_settings),
      _pool(SceneObject::Create("[" + _name + "] AudioSources")),
      _volume(Prefs::GetFloat(settings_volume_pref + _name, 1)),
      _mute(Prefs::GetInt(settings_muted_pref + _name) == 1),
      _solo(group_settings.isSoloGroup) {
    _pool->KeepAcrossLoads();
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
    if (save_prefs) SaveVolume(volume);
    ApplyVolume(volume);
    _volume = volume;
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool save_prefs) {
    if (duration <= 0) return SetVolume(volume, save_prefs);
    // Stores the final volume at once, so the steps of the fade never reach the preferences.
    if (save_prefs) SaveVolume(volume);
    _fade.Stop();
    _fade = CoroutineHandler::Start(Fade(Clamp01(volume), duration));
}

Routine AudioStreamContainer::Fade(float target, float duration) {
    constexpr float Interval = 0.2f;
    constexpr float Rounding = 1e-5f;
    const float step = std::abs(_volume - target) / duration * Interval;
    while (_volume != target) {
        // From 1 to 0 in 1 s the step is 0.2, which makes five changes, the first before any wait.
        // The small tolerance keeps a float error from adding a tiny sixth one, and assigning the
        // target itself ends the loop.
        _volume =
            std::abs(target - _volume) <= step + Rounding ? target : _volume + std::copysign(step, target - _volume);
        ApplyVolume(_volume);
        co_await WaitRealSeconds(Interval);
    }
}

void AudioStreamContainer::ApplyVolume(float volume) {
    const float factor = volume * _settings.volume_multiplier;
    // Each stream multiplies this factor by its own volume, so the balance between sounds stays.
    for (const auto& stream : _elements) stream->OnGroupVolume(factor);
    Catching("Audio group " + _name, [&] { OnGroupVolumeChanged.Raise(factor); });
}

void AudioStreamContainer::SaveVolume(float volume) const {
    Prefs::SetFloat(settings_volume_pref + _name, volume);
    NextFrameCall::SavePrefs();
}

void AudioStreamContainer::Mute(bool mute, bool save_prefs) {
    _mute = mute;
    if (save_prefs) {
        Prefs::SetInt(settings_muted_pref + _name, mute ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // Passes each stream its own mute again, only to make it combine that with the new group mute;
    // _mute must therefore be set before.
    for (const auto& stream : _elements) stream->SetMute(stream->mute_self);
    OnGroupMuted.Invoke(mute);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
    _handleTimeScale = handle;
    for (const auto& stream : _elements) {
        // Puts back the unscaled pitch; a stream whose end is being watched applies the scale anew
        // in the next frame.
        if (stream->src) stream->src->SetPitch(stream->pitch_self);
    }
}

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
    // To the listeners an empty name means any sound, so it must not reach them from here.
    if (snd_name.empty()) return 0;
    VyrDebugExtensions::Log(VyrDebug::Audio, fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    int counter = 0;
    for (const auto& stream : std::vector(_elements)) {
        if (!stream->IsPlayingClip(snd_name, true)) continue;
        stream->Stop(fade_duration);
        // A sound that has only begun to fade out is counted as well.
        ++counter;
    }
    return Count(OnStopSound, snd_name, counter);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const auto streams = _elements;
    for (const auto& stream : streams) stream->Stop(fade_duration);
    Count(OnStopSound, "", static_cast<int>(streams.size()));
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!_solo) return;
    int counter = 0;
    for (const auto& stream : std::vector(_elements)) {
        // A sound with completion callbacks is left to play on, since Stop would drop them and
        // whoever waits would never be called. Idle streams have none and pass through Stop
        // without effect.
        if (stream->OnComplete.empty()) {
            stream->Stop();
            ++counter;
        } else {
            VyrDebugExtensions::Error(
                VyrDebug::Audio,
                fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                            _name, stream->GetClipName()));
        }
    }
    Count(OnStopSound, "", counter);
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    for (const auto& stream : _elements) {
        if (stream->IsPlayingClip(snd_name, searchInWholeSequence)) return true;
    }
    // Listeners are asked only if no stream of the group plays the clip.
    return Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    return !GetAllPlaying().empty() || Count(OnSoundPlayingRequest, "", 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    for (const auto& stream : _elements) {
        // The first match in the order of joining wins, and a clip anywhere in a sequence counts.
        if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(stream);
    }
    return {};
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : _elements) {
        if (stream->playing) sounds.emplace_back(stream);
    }
    return sounds;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
    for (const auto& stream : _elements) {
        // A source that belongs to a caller is never lent to another sound.
        if (stream->IsPooled() && !stream->playing) return stream;
    }
    VyrDebugExtensions::Log(VyrDebug::Audio, "Creating new stream on group " + _name);
    // The pool thus grows to the largest number of sounds that it had to play at once.
    return AudioStream::Create(_pool->AddComponent<AudioSource>(), *this);
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    // This may drop the last lasting reference, so the caller has to hold one, as
    // AudioStream::Stop does.
    std::erase_if(_elements, [&](const auto& element) { return element.get() == &stream; });
}

int AudioStreamContainer::Count(const CounterCallback& listeners, const std::string& snd_name, int counter) const {
    // Listeners change the count through the pointer.
    Catching("Audio group " + _name, [&] { listeners.Raise(snd_name, &counter); });
    return counter;
}

}  // namespace dollhouse
