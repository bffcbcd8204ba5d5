/*
 * Turns calls on a source into playbacks that the current mixer holds. The source keeps only its
 * settings and a start position; whether it plays, and how far it has got, is looked up in the
 * mixer each time. The start position matters only while the clip has no playback: SetPosition
 * fills it, and Play hands it over and clears it.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"

namespace dollhouse {

void AudioSource::Describe(Class<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("mute", &AudioSource::_mute)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnAwake", &AudioSource::_playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::_ignoreListenerPause)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", &AudioSource::PlayAtFullVolume)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // Ends the source's own clip but not its one-shots. The start position goes as well, since it
    // was chosen for the old clip.
    Mixer::Current().StopClipOf(*this);
    _clip = std::move(clip);
    _startPosition = 0;
}

void AudioSource::Play() {
    if (!_clip || !IsAlive() || !IsActiveAndEnabled()) return;
    Mixer& mixer = Mixer::Current();
    // Only the clip is let go on here; paused one-shots wait for Resume.
    if (Playback* playback = mixer.ClipOf(*this); playback && playback->paused) {
        playback->paused = false;
        return;
    }
    // ClipOf answers with the first playback that is no one-shot, so a source must not have two of
    // them.
    mixer.StopClipOf(*this);
    mixer.Start({.source = this, .clip = _clip, .position = std::exchange(_startPosition, 0)});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !IsAlive() || !IsActiveAndEnabled() || AudioListener::IsHushed()) return;
    Mixer::Current().Start({.source = this, .clip = std::move(clip), .volumeScale = volumeScale, .oneShot = true});
}

void AudioSource::Stop() {
    Mixer::Current().StopAllOf(*this);
    _startPosition = 0;
}

void AudioSource::Pause() {
    Mixer::Current().SetPaused(*this, true);
}

void AudioSource::Resume() {
    Mixer::Current().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(*this);
}

float AudioSource::Position() const {
    const Playback* playback = Mixer::Current().ClipOf(*this);
    return playback ? static_cast<float>(playback->position) : _startPosition;
}

std::int64_t AudioSource::PositionInSamples() const {
    if (!_clip) return 0;
    // A clip paused on its very first sample must not look as if it had ended.
    const Playback* playback = Mixer::Current().ClipOf(*this);
    const std::int64_t least = playback && playback->paused ? 1 : 0;
    return std::max<std::int64_t>(least, std::llround(double{Position()} * _clip->SampleRate()));
}

void AudioSource::SetPosition(float seconds) {
    // No clip, zero, a negative number or NaN gives 0, and 5 in a clip of 3 seconds gives 3.
    seconds = _clip && seconds > 0 ? std::min(seconds, _clip->Length()) : 0;
    if (Playback* playback = Mixer::Current().ClipOf(*this)) {
        playback->position = seconds;
        // A voice takes a position only when it is made, so it is dropped for UpdateVoices to make
        // another at the new place.
        playback->voice = nullptr;
    } else {
        _startPosition = seconds;
    }
}

}  // namespace dollhouse
