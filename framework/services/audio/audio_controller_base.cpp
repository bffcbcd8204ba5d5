/*
 * Controls the main volume, the pause state and the audio groups, and turns clips or names into
 * play requests. A controller made at first use holds the groups and restores the saved volume;
 * methods that bypass it for the listener call SetUp first. The scene loader's events drive
 * valid_play, which IsValidPlay reports. Calls that concern several groups walk either all of them
 * or, through FilterGroups, the music-like ones or the rest.
 */
#include "framework/services/audio/audio_controller_base.h"

#include <deque>

#include "engine/audio/audio_listener.h"
#include "engine/storage/prefs.h"
#include "framework/core/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "framework/core/ui/canvas_constructor.h"
#include "framework/core/utils.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {
namespace {

// Ads are muted below this main volume, not just at exactly 0.
constexpr float Inaudible = 0.01f;

void OnSceneTransitionStart();
void OnSceneLoadProgressChange(float percent);

struct Controller {
    Controller() {
        const float volume = Prefs::GetFloat(AudioControllerBase::main_volume_settings_pref, 1);
        AudioListener::SetVolume(volume);
        AudioListener::SetPaused(PauseManager::IsPaused());
        AdsInterop::SetMuteSounds(volume < Inaudible);
        for (const AudioGroupSettings& settings : VyrSettings::settings().audio_groups) {
            // The size before the insertion is the new group's index: the first group gets the
            // default name for 0, the second that for 1.
            groups.emplace_back(settings, AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size())));
        }
        SceneLoaderBase::OnScreenObscured().Add(&OnSceneTransitionStart);
        SceneLoaderBase::OnLoadProgressChange().Add(&OnSceneLoadProgressChange);
    }

    // A deque does not move its elements when it grows at the end, so the pointers that GetGroup
    // and GetGroups hand out stay valid. A vector would break them.
    std::deque<AudioStreamContainer> groups;
    // False from the moment a transition covers the screen until progress passes one half, or
    // until IsValidPlay finds no load under way.
    bool valid_play = true;
};
constinit RunLocal<Controller> controller;

// Access makes the controller, whose constructor writes the saved volume and the pause state to
// the listener. If that came after a change to the listener, it would overwrite the change.
void SetUp() {
    static_cast<void>(*controller);
}

void OnSceneTransitionStart() {
    AudioControllerBase::ReleaseLeaveMusic();
    controller->valid_play = false;
}

// Exactly 0.5 still refuses. Each report sets the flag afresh.
void OnSceneLoadProgressChange(float percent) {
    controller->valid_play = percent > 0.5f;
}

// Logs the error and gives an empty request, so that callers such as StartUnlessPlaying need no
// branch for it.
AudioHandler Refuse(std::string_view error) {
    VyrDebugExtensions::Error(VyrDebug::Audio, error);
    return {};
}

PlayingSound StartUnlessPlaying(AudioHandler request, int group, float volume, bool loop) {
    return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

AudioHandler AudioControllerBase::Play(AudioClips clips) {
    if (clips.empty()) return Refuse("ArgumentNull - AudioClips can not be empty!");
    if (!clips.front()) return Refuse("You're trying to play a NULL AudioClip! Check it.");
    return AudioHandler(std::move(clips));
}

// Builds a queue in which each interval is the pause before the clip of the same index. The names
// "a", "||1", "||0.5", "b", "||2" give the clips a and b with the intervals 0, 1.5 and 2, the last
// being a pause after b. An unknown name is skipped, and a pause gathered before it carries over
// to the next clip found. A single name is always looked up as a sound.
AudioHandler AudioControllerBase::Play(const Names& names) {
    if (names.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!");
    if (names.size() == 1) {
        const auto clip = GetSound(names.front());
        return clip ? AudioHandler(AudioClips{clip}) : AudioHandler();
    }
    AudioClips clips;
    std::vector<float> intervals;
    float pending = 0;
    for (const std::string_view name : names) {
        if (name.starts_with(PAUSE)) {
            float pause = 0;
            // The number must reach the end of the name to count, so "||0.5s" adds nothing.
            if (std::from_chars(name.begin() + PAUSE.size(), name.end(), pause).ptr == name.end()) pending += pause;
        } else if (const auto clip = GetSound(name)) {
            clips.push_back(clip);
            // Pushed together with its clip, which keeps both lists in step, and reset so that the
            // pause is not counted twice.
            intervals.push_back(std::exchange(pending, 0));
        }
    }
    if (clips.empty()) return Refuse("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(names));
    if (pending > 0) intervals.push_back(pending);
    return AudioHandler(std::move(clips)).Intervals(std::move(intervals));
}

AudioHandler AudioControllerBase::PlayRandom(const AudioClips& clips) {
    return Play(AudioClips{Utils::GetRandomElement(clips)});
}

AudioHandler AudioControllerBase::PlayRandom(const Names& names) {
    return Play(Names{Utils::GetRandomElement(names)});
}

std::shared_ptr<AudioClip> AudioControllerBase::GetSound(std::string_view name) {
    return LocalizationManager::GetSound(name);
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    return StartUnlessPlaying(Play(Names{name}), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    return StartUnlessPlaying(Play(AudioClips{std::move(clip)}), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    return StartUnlessPlaying(Play(Names{snd_name}), AudioGroupSettings::VOICE, volume_override, loop);
}

// Without save_prefs the change is temporary: the stored volume and the muting of ads stay as they
// were.
void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    SetUp();
    AudioListener::SetVolume(volume);
    if (!save_prefs) return;
    Prefs::SetFloat(main_volume_settings_pref, volume);
    AdsInterop::SetMuteSounds(volume < Inaudible);
}

float AudioControllerBase::GetVolume() {
    SetUp();
    return AudioListener::Volume();
}

void AudioControllerBase::Pause(bool pause) {
    SetUp();
    AudioListener::SetPaused(pause);
}

bool AudioControllerBase::IsPaused() {
    SetUp();
    return AudioListener::IsPaused();
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
    AudioStreamContainer* group = nullptr;
    // A negative index turns into a huge unsigned one, so at throws for it as it does for one past
    // the end, and the result stays null.
    Catching("Audio Groups are not initialized!", [&] { group = &controller->groups.at(index); });
    return group;
}

AudioControllerBase::Groups AudioControllerBase::GetGroups() {
    Groups groups;
    for (AudioStreamContainer& group : controller->groups) groups.push_back(&group);
    return groups;
}

// Stays put if the current group already passes. With groups of music, sound and music and a
// filter for music, the walk stops at 0, then 2, then 3, which is the end.
void AudioControllerBase::FilterGroups::Seek() {
    const auto& groups = controller->groups;
    const auto count = static_cast<std::int32_t>(groups.size());
    while (index < count && groups[index].IsMusicLike() != filter_music) ++index;
}

bool AudioControllerBase::FilterGroups::operator==(std::default_sentinel_t) const {
    return index >= static_cast<std::int32_t>(controller->groups.size());
}

// Valid only before the end, as the index is not checked.
AudioStreamContainer* AudioControllerBase::FilterGroups::operator*() const {
    return &controller->groups[index];
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

// Works on the groups' own mutes and leaves the main volume alone, unlike Mute.
void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups()) group->Mute(mute, save_prefs);
}

// One unmuted group is enough, provided that the main volume is not 0. With no groups at all the
// answer is false, since all_of holds for an empty list.
bool AudioControllerBase::IsEnabledSounds() {
    return !IsMuted() && !std::ranges::all_of(controller->groups, &AudioStreamContainer::IsMuted);
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
    int stopped = 0;
    for (AudioStreamContainer* group : GetGroups()) stopped += group->StopSound(snd_name, fade_duration);
    return stopped;
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(
        controller->groups, [&](const auto& group) { return group.IsSoundPlaying(snd_name, searchInWholeSequence); });
}

// With leave_music set, groups that count as music-like are spared.
void AudioControllerBase::Release(bool leave_music) {
    if (leave_music) {
        for (AudioStreamContainer* group : GetGroups(false)) group->Release();
    } else {
        for (AudioStreamContainer* group : GetGroups()) group->Release();
    }
}

// SetUp comes first because the controller's constructor adds this handler; made later, it would
// undo a call that turned it off. Removing before adding keeps a repeated enable from registering
// it twice. While off, a transition neither stops sounds nor refuses new ones.
void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    SetUp();
    SceneLoaderBase::OnScreenObscured().Remove(&OnSceneTransitionStart);
    if (enabled) SceneLoaderBase::OnScreenObscured().Add(&OnSceneTransitionStart);
}

bool AudioControllerBase::IsValidPlay() {
    // Clears a refusal that outlived its load, such as when no progress above one half was ever
    // reported.
    if (!SceneLoaderBase::IsLoadingLevel()) controller->valid_play = true;
    return controller->valid_play;
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(Ref<RectTransform> parent) {
    AudioStreamContainer* music = GetGroup(AudioGroupSettings::MUSIC);
    if (!music) return;
    // The toggle shows the opposite of the mute, hence both negations. The change is not saved,
    // and the captured pointer relies on the groups staying in place.
    CanvasConstructor::AddToggle(parent, "Enable Music", !music->IsMuted(),
                                 [music](CanvasConstructor::ChangeToggle*, bool on) { music->Mute(!on, false); });
}

}  // namespace dollhouse
