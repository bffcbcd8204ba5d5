/*
 * Gathers the settings of a sound and hands them to a stream. Before the start the setters fill
 * the fields; while the sound plays they go to playingSound or are refused. Begin checks that
 * playing is possible, finds the group, then joins a sound that already plays or takes a stream,
 * whose Play copies the fields.
 */
#include "framework/services/audio/audio_handler.h"

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream.h"

namespace dollhouse {

float AudioHandler::Duration(const AudioClip& clip, float pitch) {
    constexpr float SlowestPitch = 0.001f;
    // A clip of 2 s takes 4 s at pitch 0.5 and 1 s at pitch -2; at pitch 0 the floor gives 2000 s
    // instead of a division by zero.
    return clip.Length() / std::max(std::abs(pitch), SlowestPitch);
}

bool AudioHandler::IsRefused(std::string_view name) const {
    if (isSoundStarted())
        VyrDebugExtensions::Error(VyrDebug::Audio, fmt::format("Can't be changed {} after start", name));
    return isSoundStarted();
}

AudioHandler& AudioHandler::Volume(float value) {
    if (isSoundStarted()) {
        playingSound.Volume(value);
    } else {
        volume = value < 0 ? 1 : value;
    }
    return *this;
}

AudioHandler& AudioHandler::Loops(int passes) {
    if (isSoundStarted()) {
        playingSound.Loops(passes);
    } else {
        // Loops(-1) sets loop, while Loops(3) leaves it false and only sets repeats. 0 and 1 both
        // mean a single pass.
        loop = passes < 0;
        repeats = passes;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (isSoundStarted()) {
        playingSound.Pitch(value);
    } else {
        pitch = value;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    if (isSoundStarted()) {
        playingSound.MixerGroup(std::move(group));
    } else {
        mixer_group = std::move(group);
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(const Action& action) {
    if (isSoundStarted()) {
        playingSound.OnComplete(action);
    } else if (action) {
        complete_action.push_back(action);
    }
    return *this;
}

AudioHandler& AudioHandler::OnStop(const Action& action) {
    if (isSoundStarted()) {
        playingSound.OnStop(action);
    } else if (action) {
        stop_action.push_back(action);
    }
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& waits) {
    if (waits.empty() || IsRefused("Intervals")) return *this;
    if (intervals.empty()) return Intervals(waits);
    // Adds wait to wait and ignores the surplus: {1, 2} plus {0.5, 0.5, 3} gives {1.5, 2.5}.
    for (std::size_t i = 0; i < std::min(waits.size(), intervals.size()); ++i) intervals[i] += waits[i];
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) {
    return playingSound = Begin(source);
}

PlayingSound AudioHandler::Begin(Ref<AudioSource> source) {
    if (audio_clips.empty()) {
        // Nothing will play, yet both kinds of callbacks are still passed on, so a chain that
        // waits for this sound goes on.
        for (const Action& action : complete_action) NextFrameCall::Add(action);
        for (const Action& action : stop_action) NextFrameCall::Add(action);
        return {};
    }
    if (!AudioControllerBase::IsValidPlay()) {
        // Only the stop actions run here, as no sound has ended by itself.
        for (const Action& action : stop_action) DelayedCallHandler::Invoke(action, 1);
        return {};
    }
    AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    if (!group) return {};
    // Only the first clip is compared, but GetPlaying also finds it inside a running sequence.
    if (!duplicates_allowed && audio_clips.front()) {
        if (const PlayingSound same = group->GetPlaying(audio_clips.front()->Name()); same.IsPlaying()) {
            Join(same);
            return same;
        }
    }
    // Must come before a stream is chosen: a solo group stops its sounds here, and GetEmpty can
    // then reuse a freed stream.
    group->OnPrepareNewSound();
    const auto stream = source ? AudioStream::Create(source, *group) : group->GetEmpty();
    // One clip counts as a single play if it runs once or endlessly without waits; with Loops(3)
    // or an interval it becomes a sequence.
    const PlayingSound sound =
        stream->Play(*this, audio_clips.size() == 1 && audio_clips.front() && repeats <= 1 && intervals.empty());
    // The stream has its own copy by now, so another Start does not repeat these callbacks.
    complete_action.clear();
    return sound;
}

void AudioHandler::Join(const PlayingSound& sound) const {
    for (const Action& action : complete_action) sound.OnComplete(action);
    for (const Action& action : stop_action) sound.OnStop(action);
    // A single clip knows only endless or once, so a request for 3 passes reaches it as 0.
    sound.Volume(volume).Pitch(pitch).MixerGroup(mixer_group).Loops(sound.IsSequence() ? repeats : loop ? -1 : 0);
}

PlayingSound AudioHandler::StartPhrase(const Handler<bool>& animation_action) {
    if (!isSoundStarted()) LikeVoice();
    const AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    // Leaves before animation_action is told true, so no animation runs to a silent line.
    if (!group || group->IsMuted()) return {};
    if (animation_action) {
        animation_action(true);
        OnComplete([animation_action] { animation_action(false); });
    }
    return Playing();
}

float AudioHandler::CalculateFullLength() const {
    float total = SilentLength;
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) total += intervals[i];
        // The frame time stands for the frame that a sequence spends on noticing the end of each
        // clip.
        if (audio_clips[i]) total += Time::Delta() + Duration(*audio_clips[i], pitch);
    }
    return total;
}

}  // namespace dollhouse
