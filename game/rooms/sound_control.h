#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace dollhouse {

class UniFader;

/// One volume for several sources, each of which has its own loudest.
class SoundController : public Component {
public:
    static void Describe(Class<SoundController>& type);

    class ASC {
    public:
        static void Describe(Class<ASC>& type);

        Ref<AudioSource> ASource() const { return _source; }
        float MaxVolume() const { return _maxVolume; }

    private:
        Ref<AudioSource> _source;
        float _maxVolume = 0;
    };

    float CurrentVolume() const { return _currentVolume; }
    /// From 0 to 1.
    void SetVolume(float value);
    /// Pauses the sources.
    void Mute();
    void Unmute();
    /// Restarts the sources, as is needed after the sound device has changed hands.
    void ReEnable();

private:
    std::vector<ASC> _audioSources;
    float _currentVolume = 0;
};

/// All of a scene's background sound.
class QvSoundManager : public Component {
public:
    static void Describe(Class<QvSoundManager>& type);

    /// Fades it in.
    void SceneSoundsActivate();
    void Mute() { ForEachController(&SoundController::Mute); }
    void Unmute() { ForEachController(&SoundController::Unmute); }
    void ReEnable() { ForEachController(&SoundController::ReEnable); }

private:
    void ForEachController(void (SoundController::*operation)());

    std::vector<Ref<UniFader>> _soundFaders;
    std::vector<Ref<SoundController>> _soundControllers;
};

/// Keeps a sound's object over a target, at the listener's depth.
class QvSoundFollower : public Component {
public:
    static void Describe(Class<QvSoundFollower>& type);

private:
    static constexpr float _zPos = -10;

    void Start() override;
    void LateUpdate() override;

    Ref<Transform> _target;
};

}  // namespace dollhouse
