/*
 * Plays one sound at a time on one source and finds out when it ends. Play copies the request and
 * starts either a single clip, whose end WatchEnd polls for, or PlaySequence; both finish in
 * CompleteStream, which goes through Stop. Stop ends the routines, makes the stream idle and runs
 * the stop handlers. Volume, mute and pitch are kept as the sound's own values and combined with
 * those of the group or the time scale only when written to the source. The routines hold a shared
 * pointer, so the stream lives as long as they do.
 */
#include "framework/services/audio/audio_stream.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/audio/audio_stream_container.h"

namespace dollhouse {
namespace {

void Error(std::string_view message) {
    VyrDebugExtensions::Error(VyrDebug::Audio, message);
}

}  // namespace

std::shared_ptr<AudioStream> AudioStream::Create(Ref<AudioSource> src, AudioStreamContainer& container) {
    src->SetPlayOnAwake(false);
    const auto stream = std::make_shared<AudioStream>(src, container);
    // The group's list now shares ownership, which keeps a pooled stream alive between its sounds.
    container.BindStream(stream);
    return stream;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!src) {
        Error("Play is called on null AudioSource");
        return {};
    }
    // Callbacks of an earlier sound are overwritten without being run, so the stream should be
    // idle here, as those from GetEmpty are.
    OnComplete = handler.complete_action;
    OnStop.Clear();
    for (const Action& action : handler.stop_action) OnStop.Add(action);
    playing = true;
    paused = false;
    // Raised before the handle below is made, so that handles to the previous sound can be told
    // from the new one.
    ++soundNumber;
    // Must precede SetPitch, which asks the source for this flag to decide whether the time scale
    // applies.
    src->SetIgnoreListenerPause(handler.ignore_pause);
    SetOutputMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    // Clears only the sound's own mute; a muted group still silences the source.
    SetMute(false);
    SetVolume(handler.volume);
    // The source loops only a single clip; a sequence counts its passes itself.
    src->SetLooping(firstOnly && handler.loop);
    src->Stop();

    const PlayingSound sound(shared_from_this());
    if (firstOnly) {
        const auto& clip = handler.audio_clips.front();
        src->SetClip(clip);
        // A start beyond the end wraps around: 7.5 s into a clip of 3 s begins at 1.5 s. The
        // length check avoids a remainder by zero, which is not a number.
        if (handler.start_time > 0 && clip->Length() > 0)
            src->SetPosition(std::fmod(handler.start_time, clip->Length()));
        src->Play();
        // Without this watch nothing ends the sound by itself, so it counts as playing until Stop
        // is called.
        if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
        LogClip("Play", false);
    } else {
        // Has to be filled before the routine starts, since PlaySequence dereferences it at once.
        sequence_playing = {handler.audio_clips, handler.intervals, handler.CalculateFullLength(), handler.repeats};
        sequence_action = CoroutineHandler::Start(PlaySequence(shared_from_this()));
        std::vector<std::string> names;
        for (const auto& clip : handler.audio_clips) names.push_back(clip ? clip->Name() : "");
        VyrDebugExtensions::Log(VyrDebug::Audio, "Playing sequence " + Utils::ConvertToString(names));
    }
    return sound;
}

Routine AudioStream::WaitForEndAudio(Self self) {
    // A paused clip keeps its place, but one started paused stands at its very beginning: the stream's own pause
    // tells that it is not over either.
    do {
        co_await NextFrame();
        // Writing the same pitch again brings in the current time scale, which may have changed
        // since the last frame.
        self->SetPitch(self->pitch_self);
    } while (self->src && (self->src->IsPlaying() || self->src->PositionInSamples() != 0 || self->paused));
}

Routine AudioStream::WatchEnd(Self self) {
    co_await WaitForEndAudio(self);
    self->CompleteStream();
}

Routine AudioStream::PlaySequence(Self self) {
    // Stop ends this routine along with the sequence, so the reference cannot dangle.
    AudioSequenceStream& sequence = *self->sequence_playing;
    // A sound that ignores the pause has to count its waits in real time too, or they would stall
    // during the pause.
    const auto interval = self->src->IgnoresListenerPause() ? WaitRealSeconds : WaitSeconds;
    while (self->src) {
        // Runs one index past the last clip to allow a closing wait: two clips with three
        // intervals give wait, clip, wait, clip, wait.
        for (std::size_t i = 0; i <= sequence.clips.size(); ++i) {
            if (i < sequence.intervals.size()) co_await interval(sequence.intervals[i]);
            if (i == sequence.clips.size()) break;
            if (sequence.clips[i] && self->src) {
                self->src->SetClip(sequence.clips[i]);
                self->src->Play();
                // The interval waits go on through a pause; the clip after one must not sound while the stream
                // still counts as paused, where a second pause could no longer silence it.
                if (self->paused) self->src->Pause();
            }
            // A null clip is skipped but still costs a frame here.
            co_await WaitForEndAudio(self);
        }
        // The count includes the pass just played: 3 goes to 2, then 1, and ends after the third
        // pass. It is read anew after each pass, so SetLoops can change it midway.
        if (sequence.repeats == 0 || sequence.repeats == 1) break;
        // An endless sequence keeps its -1: counted down it would stop telling a handle that it loops, and would
        // in the end overflow.
        if (sequence.repeats > 0) --sequence.repeats;
        co_await NextFrame();
    }
    self->CompleteStream();
}

Routine AudioStream::Fade(Self self, float duration, float target, Action callback) {
    // The duration must be above 0, which SetSmoothVolume ensures.
    const float rate = std::abs(self->volume_self - target) / duration;
    while (self->volume_self != target) {
        const float step = rate * (self->src && self->src->IgnoresListenerPause() ? Time::RealDelta() : Time::Delta());
        // Moves by at most one step and lands exactly on the target, which the loop condition
        // needs. From 1 to 0 in 2 s with a frame of 0.1 s, the step is 0.05 and the first value
        // 0.95.
        self->SetVolume(std::clamp(target, self->volume_self - step, self->volume_self + step));
        co_await NextFrame();
    }
    callback();
}

void AudioStream::Stop() {
    if (!playing) return;
    // Ending the routines and leaving the group both drop references; this one keeps the members
    // valid to the end of the method.
    const Self keepAlive = shared_from_this();
    smooth_volume_change_action.Stop();
    sequence_action.Stop();
    sequence_playing.reset();
    KillSoundStopMonitor();
    // A pooled stream stays listed, so that GetEmpty can hand it out again.
    if (!IsPooled()) container.UnbindStream(*this);
    // Cleared before the handlers run: a nested Stop returns at once, and a handler that starts a
    // new sound may get this very stream.
    playing = paused = false;
    if (src) {
        LogClip("Stopped", false);
        src->Stop();
        src->SetClip(nullptr);
    } else {
        VyrDebugExtensions::Log(VyrDebug::Audio, "Stop is called on null AudioSource");
    }
    // A sound that is stopped from outside never reports completion; CompleteStream takes the
    // callbacks out beforehand.
    OnComplete.clear();
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    // A fade on an idle stream would silence the next sound that it plays.
    if (!src || !playing) return Stop();
    // With 1 s left, a fade of 3 s is cut to 1 s, so that it does not outlast the clip. A looping
    // source has no such end.
    if (!src->IsLooping()) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, [self = shared_from_this()] { self->Stop(); });
}

void AudioStream::Pause(bool pause) {
    if (!src) return Error("Pause is called on null AudioSource");
    if (!playing) return Error("Pause is called on non-playing AudioStream");
    // Asking for the state that already holds does nothing.
    if (std::exchange(paused, pause) == pause) return;
    pause ? src->Pause() : src->Resume();
}

void AudioStream::CompleteStream() {
    if (!playing) return;
    // Moved out first because Stop clears the list. The callbacks then find the stream idle and
    // can start the next sound.
    const std::vector<Action> callbacks = std::move(OnComplete);
    LogClip("Completed", false);
    Stop();
    Catching("Audio On Complete", [&] {
        for (const Action& callback : callbacks) callback();
    });
}

void AudioStream::SetVolume(float volume) {
    // Kept without the group's factor: 0.5 in a group at 0.4 sounds at 0.2, and follows when the
    // group changes.
    volume_self = volume;
    OnGroupVolume(container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float volume) {
    if (src) src->SetVolume(volume_self * volume);
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
    // A new fade replaces the running one together with its callback.
    smooth_volume_change_action.Stop();
    if (duration <= 0 || volume_self == Clamp01(target)) {
        SetVolume(duration <= 0 ? target : volume_self);
        return callback();
    }
    smooth_volume_change_action =
        CoroutineHandler::Start(Fade(shared_from_this(), duration, Clamp01(target), std::move(callback)));
}

void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    // Either mute is enough to silence the source.
    if (src) src->SetMuted(mute || container.IsMuted());
}

void AudioStream::SetPitch(float pitch) {
    pitch_self = pitch;
    if (src) src->SetPitch(container.HandleTimeScale() && !src->IgnoresListenerPause() ? pitch * Time::Scale() : pitch);
}

void AudioStream::SetLoops(int repetitions) {
    // Turning looping off lets the current pass play to its end.
    src->SetLooping(!sequence_playing && repetitions < 0);
    if (sequence_playing) {
        sequence_playing->repeats = repetitions;
    } else if (repetitions < 0) {
        // An endless clip has no end to watch for.
        KillSoundStopMonitor();
    } else if (repetitions > 1) {
        LogClip(
            "Set repetitions not supported for started single play. Try set number of repetitions before Start "
            "playback.",
            true);
    } else {
        StartSoundStopMonitor();
    }
}

void AudioStream::StartSoundStopMonitor() {
    if (!sound_stop_monitor.IsRunning()) sound_stop_monitor = CoroutineHandler::Start(WatchEnd(shared_from_this()));
}

int AudioStream::Loops() const {
    return sequence_playing ? sequence_playing->repeats : src->IsLooping() ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
    if (!playing) return AudioHandler::SilentLength;
    return GetLength() - (src && !sequence_playing ? src->Position() : 0);
}

float AudioStream::GetLength() const {
    if (sequence_playing) return sequence_playing->length;
    return src && src->Clip() ? AudioHandler::Duration(*src->Clip(), pitch_self) : 0;
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    const auto named = [&](const auto& clip) { return clip && EqualsIgnoringCase(clip->Name(), clip_name); };
    if (!playing) return false;
    if (searchInWholeSequence && sequence_playing) return std::ranges::any_of(sequence_playing->clips, named);
    return src && named(src->Clip());
}

std::string AudioStream::GetClipName() const {
    return src && src->Clip() ? src->Clip()->Name() : "";
}

bool AudioStream::IsPooled() const {
    // Belonging to the pool is decided by the object that carries the source, so no separate flag
    // is needed.
    return IsAttachedTo(container.src_parent());
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
    // Errors are logged even when audio debugging is off.
    if (!error && !VyrSettings::settings().audio_controller_debug) return;
    Log::Write(error ? LogLevel::Error : LogLevel::Info,
               fmt::format("Audio: {} [{}] {}", src ? src->Name() : "source is missing", GetClipName(), msg));
}

}  // namespace dollhouse
