/*
 * Resolves a handle to its sound anew at each use instead of owning it. The constructor pairs a
 * weak pointer with the number the stream has given its current sound, and Live checks both before
 * handing the stream out. Allowed builds on Live and also demands a source; volume, pitch, mute,
 * fades and the like go through it and fall back to a default when it returns null. The setters
 * return the handle itself, so calls can be chained.
 */
#include "framework/services/audio/playing_sound.h"

#include "framework/core/next_frame_call.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream.h"

namespace dollhouse {

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
    // Leaves _sound at 0, which later tells Allowed that there was never a sound to complain
    // about.
    if (!stream || !stream->playing) return;
    _stream = stream;
    _sound = stream->soundNumber;
}

std::shared_ptr<AudioStream> PlayingSound::Live() const {
    const auto stream = _stream.lock();
    // A stream can be playing and still be the wrong one: a handle made for sound 7 gets null once
    // the stream has moved on to sound 8.
    return stream && stream->playing && stream->soundNumber == _sound ? stream : nullptr;
}

std::shared_ptr<AudioStream> PlayingSound::Allowed() const {
    const auto stream = Live();
    // Only a handle that once had a sound logs here; one with number 0 stays quiet.
    if (!stream && _sound != 0)
        VyrDebugExtensions::Log(VyrDebug::Audio, "Can not access the stream because it is already completed!");
    // A live stream without a source counts as null too, so callers may use stream->src without a
    // check of their own.
    return stream && stream->src ? stream : nullptr;
}

// Takes the handle by value, so the coroutine keeps its own copy and the caller's handle may go
// away or be disposed during the wait.
Routine PlayingSound::WaitFor(PlayingSound sound) {
    while (sound.IsPlaying() || !AudioControllerBase::IsValidPlay()) co_await NextFrame();
}

bool PlayingSound::IsSequence() const {
    const auto stream = Live();
    return stream && stream->IsSequence();
}

bool PlayingSound::IsPaused() const {
    const auto stream = Allowed();
    return stream && stream->paused;
}

float PlayingSound::Volume() const {
    const auto stream = Allowed();
    return stream ? stream->volume_self : 1;
}

bool PlayingSound::Mute() const {
    const auto stream = Allowed();
    return stream && stream->mute_self;
}

int PlayingSound::Loops() const {
    const auto stream = Allowed();
    return stream ? stream->Loops() : 0;
}

bool PlayingSound::IgnoreListenerPause() const {
    const auto stream = Allowed();
    return stream && stream->src->IgnoresListenerPause();
}

std::shared_ptr<AudioClip> PlayingSound::Clip() const {
    const auto stream = Live();
    // Goes through Live, so asking for the clip of a finished sound logs nothing; the source
    // therefore has to be checked here.
    return stream && stream->src ? stream->src->Clip() : nullptr;
}

float PlayingSound::Length() const {
    const auto stream = Live();
    return stream ? stream->GetLength() : AudioHandler::SilentLength;
}

float PlayingSound::TimeLeft() const {
    const auto stream = Allowed();
    return stream ? stream->GetTimeLeft() : AudioHandler::SilentLength;
}

float PlayingSound::Time() const {
    const auto stream = Allowed();
    return stream ? stream->src->Position() : 0;
}

float PlayingSound::Pitch() const {
    const auto stream = Allowed();
    return stream ? stream->pitch_self : 1;
}

std::shared_ptr<AudioMixerGroup> PlayingSound::MixerGroup() const {
    const auto stream = Allowed();
    return stream ? stream->src->MixerGroup() : nullptr;
}

Ref<AudioSource> PlayingSound::TryGetSource() const {
    const auto stream = Allowed();
    return stream && stream->IsPooled() ? stream->src : nullptr;
}

const PlayingSound& PlayingSound::Volume(float volume) const {
    // Only values below 0 are replaced: -0.5 becomes 1, while 0 is passed on as it is.
    if (const auto stream = Allowed()) stream->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

const PlayingSound& PlayingSound::Loops(int passes) const {
    if (const auto stream = Allowed()) stream->SetLoops(passes);
    return *this;
}

const PlayingSound& PlayingSound::Mute(bool mute) const {
    if (const auto stream = Allowed()) stream->SetMute(mute);
    return *this;
}

const PlayingSound& PlayingSound::Pitch(float pitch) const {
    if (const auto stream = Allowed()) stream->SetPitch(pitch);
    return *this;
}

const PlayingSound& PlayingSound::MixerGroup(std::shared_ptr<AudioMixerGroup> group) const {
    if (const auto stream = Allowed()) stream->SetOutputMixerGroup(std::move(group));
    return *this;
}

const PlayingSound& PlayingSound::Time(float seconds) const {
    if (const auto stream = Allowed()) stream->src->SetPosition(seconds);
    return *this;
}

const PlayingSound& PlayingSound::FadeVolume(float target, float duration, Action callback) const {
    // Without a usable stream the callback is dropped, unlike the actions given to OnComplete and
    // OnStop.
    if (const auto stream = Allowed()) stream->SetSmoothVolume(duration, target, std::move(callback));
    return *this;
}

const PlayingSound& PlayingSound::OnComplete(const Action& action) const {
    if (!action) return *this;
    if (const auto stream = Allowed()) {
        stream->OnComplete.push_back(action);
    } else {
        // A sound that is over will not raise its completion again, so the action is queued; it
        // runs after the caller's current code rather than inside this call.
        NextFrameCall::Add(action);
    }
    return *this;
}

const PlayingSound& PlayingSound::OnStop(const Action& action) const {
    if (!action) return *this;
    if (const auto stream = Allowed()) {
        stream->OnStop.Add(action);
    } else {
        NextFrameCall::Add(action);
    }
    return *this;
}

const PlayingSound& PlayingSound::Pause(bool pause) const {
    if (const auto stream = Allowed()) stream->Pause(pause);
    return *this;
}

const PlayingSound& PlayingSound::Stop(float fade_duration) const {
    // Uses Live, so stopping a finished sound logs nothing and a stream without a source can still
    // be stopped.
    if (const auto stream = Live()) stream->Stop(fade_duration);
    return *this;
}

}  // namespace dollhouse
