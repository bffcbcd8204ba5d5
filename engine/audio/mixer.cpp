/*
 * Keeps the list of what plays and moves it on once a frame. Advance first brings the voices up to
 * date, then renders the frame's samples if sound is mixed in memory, and last moves each playback
 * on and erases those that have ended. A voice sounding on a card tells its own position;
 * otherwise the position is added up from real time and pitch.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/application.h"

namespace dollhouse {
namespace {

/// Less than a sample, and more than adding up frame lengths can be out by.
constexpr double Tolerance = 1e-5;

constinit RunLocal<Mixer> mixer;

// The source is dereferenced, so UpdateVoices must first have erased playbacks whose source is
// gone. With the listener at 2, a group at 0.8, a source at 0.5 and a scale of 1, the gain is 1 *
// 0.8 * 0.5 = 0.4.
VoiceSettings SettingsOf(const Playback& playback) {
    const AudioSource& source = *playback.source;
    const bool held = playback.paused || (AudioListener::IsPaused() && !source.IgnoresListenerPause());
    // The listener keeps the main volume as it was set; it is heard only from silence to full.
    const float shared = Clamp01(AudioListener::Volume()) * (source.MixerGroup() ? source.MixerGroup()->volume : 1);
    return {.gain = source.IsMuted() ? 0 : Clamp01(source.Volume() * playback.volumeScale * shared),
            .speed = held ? 0 : std::abs(source.Pitch()),
            .loop = source.IsLooping() && !playback.oneShot};
}

}  // namespace

Mixer& Mixer::Current() {
    return *mixer;
}

void Mixer::Start(Playback playback) {
    // Copied first, because the playback is moved away and a handler may change the list.
    const auto clip = playback.clip;
    _playbacks.push_back(std::move(playback));
    AudioListener::OnClipStarted().Raise(clip);
}

Playback* Mixer::ClipOf(const AudioSource& source) {
    for (Playback& playback : _playbacks) {
        if (playback.source == &source && !playback.oneShot) return &playback;
    }
    return nullptr;
}

void Mixer::StopClipOf(const AudioSource& source) {
    if (const Playback* playback = ClipOf(source))
        _playbacks.erase(_playbacks.begin() + (playback - _playbacks.data()));
}

void Mixer::StopAllOf(const AudioSource& source) {
    std::erase_if(_playbacks, [&](const Playback& playback) { return playback.source == &source; });
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
    for (Playback& playback : _playbacks) {
        if (playback.source == &source) playback.paused = paused;
    }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _playbacks, [&](const Playback& playback) { return playback.source == &source && !playback.paused; });
}

void Mixer::Advance() {
    const double seconds = Time::RealDelta();
    UpdateVoices();
    if (_device && !_device->IsCard()) {
        // The rounding error is carried over, so the sound keeps pace with the frames: 16 ms is
        // 705.6 samples, so 706 are mixed and -0.4 is owed; the next such frame comes to 705.2 and
        // mixes 705.
        _samplesOwed += seconds * AudioListener::SampleRate;
        const int samples = static_cast<int>(std::lround(_samplesOwed));
        _samplesOwed -= samples;
        _device->Mix(samples, _mixed);
    }
    for (auto playback = _playbacks.begin(); playback != _playbacks.end();) {
        playback = Advance(*playback, seconds) ? playback + 1 : _playbacks.erase(playback);
    }
}

bool Mixer::Advance(Playback& playback, double seconds) const {
    if (_device && _device->IsCard()) {
        if (!playback.voice) return true;  // still being decoded
        if (playback.voice->IsSounding()) {
            playback.position = playback.voice->Position();
            return true;
        }
        if (playback.voice->HasEnded()) return false;
    }
    // On a card this is reached by a voice that is held, whose speed is 0, or by a mute one, which
    // is timed by the frames and so still ends.
    const VoiceSettings settings = SettingsOf(playback);
    const double length = playback.clip->Length();
    playback.position += seconds * settings.speed;
    if (settings.loop) playback.position = std::fmod(playback.position, length);
    // A clip of 1 second whose frames add up to 0.999995 has ended, and does not last another
    // frame.
    return settings.loop || playback.position < length - Tolerance;
}

void Mixer::UpdateVoices() {
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.source; });
    if (_playbacks.empty()) return;
    // The choice is made once, when something first plays, so a card that fails to open is neither
    // tried nor warned about again.
    if (!std::exchange(_deviceChosen, true) && !Application::Options().headless) {
        _device = SoundDevice::OpenCard();
        if (!_device) Log::Warning("No sound card: the game runs silent");
    }
    if (!_device) return;
    for (Playback& playback : _playbacks) {
        // Stays null while a long clip is being decoded, and is asked for again at the next
        // update.
        if (!playback.voice) playback.voice = _device->MakeVoice(playback.clip, playback.position);
        if (playback.voice) playback.voice->Apply(SettingsOf(playback));
    }
}

void Mixer::Suspend(bool suspended) {
    if (_device) _device->Suspend(suspended);
}

void Mixer::MixInMemory() {
    // Voices go before their device, and the old device before the new one opens. Playbacks keep
    // their positions, from which new voices carry on.
    for (Playback& playback : _playbacks) playback.voice = nullptr;
    _device = nullptr;
    _deviceChosen = true;
    _device = SoundDevice::OpenMemory();
    if (!_device) throw std::runtime_error("sound cannot be mixed in memory");
}

}  // namespace dollhouse
