#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/services/audio/audio_controller_base.h"

namespace dollhouse {

enum class StreamGroup { FX, VOICE, MUSIC };

/// The audio service in terms of the game's three groups.
class AudioController : public AudioControllerBase {
public:
    using AudioControllerBase::GetGroup, AudioControllerBase::IsSoundPlaying, AudioControllerBase::Release,
        AudioControllerBase::StopSound;

    /// Throws when the settings have no such group.
    static AudioStreamContainer& GetGroup(StreamGroup group) { return *GetGroups().at(static_cast<int>(group)); }
    static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    static void SetStreamsVolume(float volume, bool is_music) {
        (is_music ? SetMusicVolume : SetSoundsVolume)(volume, false);
    }
    static void MuteStreams(StreamGroup group, bool mute, bool save_settings) {
        GetGroup(group).Mute(mute, save_settings);
    }
    static void EnableMusic(bool enable) { MuteStreams(StreamGroup::MUSIC, !enable, true); }
    static int StopSound(const std::string& snd_name, StreamGroup group) {
        return GetGroup(group).StopSound(snd_name, 0);
    }
    static void Release(StreamGroup group) { GetGroup(group).Release(); }
    static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
        return GetGroup(group).IsSoundPlaying(snd_name, false);
    }

    /// What to play: a clip, a clip's name, or several of either with the pauses between them.
    struct Sound {
        Sound(std::shared_ptr<AudioClip> clip) : request(Play(AudioClips{std::move(clip)})) {}
        Sound(const std::string& snd_name) : request(Play(Names{snd_name})) {}
        Sound(AudioClips clips, std::vector<float> intervals)
            : request(Play(std::move(clips)).Intervals(std::move(intervals))) {}
        /// The pause follows each name.
        Sound(const Names& snd_names, float interval);

        AudioHandler request;
    };

    static PlayingSound PlaySound(Sound sound, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                                  bool loop = false);
    /// Plays on the caller's source, and answers the seconds left.
    static float PlaySound(Sound sound, Ref<AudioSource> custom_src, StreamGroup group, float volume_override,
                           bool loop, float pitch, const Action& on_complete);
};

class AudioHandlerExtensions {
public:
    static AudioHandler& Group(AudioHandler& handler, StreamGroup group) {
        return handler.Group(static_cast<int>(group));
    }
    static AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group) { return Group(handler, group); }
    static AudioStreamContainer& Container(StreamGroup type) { return AudioController::GetGroup(type); }
};

namespace Audio {

class Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
    /// Whether the switch that covers the group, for music or for effects, is off.
    static bool IsGroupSettingsMuted(StreamGroup group) {
        return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
    }
    static float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
    static bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }
};

}  // namespace Audio

/// Starts a scene's tune. One that is already playing plays on.
class SceneMusic final : public Component {
public:
    static void Describe(Class<SceneMusic>& type);

protected:
    void Start() override { StartRoutine(PlayWhenAllowed()); }

private:
    Routine PlayWhenAllowed();

    std::shared_ptr<AudioClip> _tune;
};

}  // namespace dollhouse
