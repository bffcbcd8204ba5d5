#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/audio/audio_stream_container.h"

namespace dollhouse {

class RectTransform;

/// The front door to all sound. Once a transition has covered the screen, it stops all but the music and refuses
/// new sounds until the load is half done.
class AudioControllerBase {
public:
    using Names = std::vector<std::string>;
    using Groups = std::vector<AudioStreamContainer*>;

    /// Walks the groups whose `isMusicLike` equals `filter_music`, in index order, over the live group list. It is
    /// its own range: `begin()` copies it with its position.
    class FilterGroups {
    public:
        explicit FilterGroups(bool filter_music) : filter_music(filter_music) { Seek(); }

        FilterGroups begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }
        bool operator==(std::default_sentinel_t) const;
        AudioStreamContainer* operator*() const;
        FilterGroups& operator++() {
            ++index;
            Seek();
            return *this;
        }
        void Reset() {
            index = 0;
            Seek();
        }

    private:
        // Moves the position onto the next group that passes the filter, or past the last one.
        void Seek();

        bool filter_music;
        std::int32_t index = 0;
    };

    static constexpr const char* main_volume_settings_pref = "VyrMainVolume";
    /// Among several names, "||0.5" is a pause of half a second.
    static constexpr std::string_view PAUSE = "||";

    AudioControllerBase() = delete;

    /// Requests, which play only when started. Several clips play in turn.
    static AudioHandler Play(AudioClips clips);
    static AudioHandler Play(const Names& names);
    static AudioHandler PlayRandom(const AudioClips& clips);
    static AudioHandler PlayRandom(const Names& names);
    static std::shared_ptr<AudioClip> GetSound(std::string_view name);

    /// These start at once, unless the clip already plays; that is how a tune runs on from scene to scene.
    static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
    static PlayingSound PlayMusic(std::shared_ptr<AudioClip> clip, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

    static void SetVolume(float volume, bool save_prefs);
    static float GetVolume();
    static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsMuted() { return GetVolume() == 0; }
    static void Pause(bool pause);
    static bool IsPaused();

    /// Null, with the failure logged, when there is no such group.
    static AudioStreamContainer* GetGroup(int index);
    static Groups GetGroups();
    static FilterGroups GetGroups(bool music_like) { return FilterGroups(music_like); }
    static void SetSoundsVolume(float volume, bool save_prefs);
    static void SetMusicVolume(float volume, bool save_prefs);
    static void MuteAllStreams(bool mute, bool save_prefs);
    static void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
    static bool IsEnabledSounds();
    static int StopSound(const std::string& snd_name, float fade_duration = 0);
    static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence);
    static void Release(bool leave_music);
    static void ReleaseLeaveMusic() { Release(true); }
    static void ReleaseOnChangeScene(bool enabled);
    static bool IsValidPlay();

    static void AddMuteMusicToHiddenMenu(Ref<RectTransform> parent);
};

}  // namespace dollhouse
