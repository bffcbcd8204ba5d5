/*
 * Controls groups of audio sources and places a sound in the scene. QvSoundManager passes mute,
 * unmute and re-enable to its SoundControllers, and each of those applies the call to its own
 * sources; fading in goes to the faders instead. QvSoundFollower is separate and moves its object
 * every LateUpdate.
 */
#include "game/rooms/sound_control.h"

#include "engine/assets/class.h"
#include "engine/scene/transform.h"
#include "game/widgets/motions.h"

namespace dollhouse {

void SoundController::ASC::Describe(Class<ASC>& type) {
    type.Field("_source", &SoundController::ASC::_source).Field("_maxVolume", &SoundController::ASC::_maxVolume);
}

void SoundController::Describe(Class<SoundController>& type) {
    type.Field("_audioSources", &SoundController::_audioSources)
        .Field("_currentVolume", &SoundController::_currentVolume)
        .Operation("SetVolume", &SoundController::SetVolume)
        .Operation("Mute", &SoundController::Mute)
        .Operation("Unmute", &SoundController::Unmute)
        .Operation("ReEnable", &SoundController::ReEnable);
}

void SoundController::SetVolume(float value) {
    _currentVolume = Clamp01(value);
    for (const ASC& entry : _audioSources) {
        if (entry.ASource()) entry.ASource()->SetVolume(entry.MaxVolume() * _currentVolume);
    }
}

// Leaves _currentVolume and the sources' volumes alone, so Unmute has only to resume.
void SoundController::Mute() {
    for (const ASC& entry : _audioSources) {
        if (entry.ASource()) entry.ASource()->Pause();
    }
}

void SoundController::Unmute() {
    for (const ASC& entry : _audioSources) {
        if (entry.ASource()) entry.ASource()->Resume();
    }
}

void SoundController::ReEnable() {
    for (const ASC& entry : _audioSources) {
        const Ref<AudioSource> source = entry.ASource();
        if (!source) continue;
        // Has to be read before the source is switched off, as afterwards it would no longer tell
        // what was playing.
        const bool wasPlaying = source->IsPlaying();
        source->SetEnabled(false);
        source->SetEnabled(true);
        // A source that plays on awake is left to start through the enabling; only the others need
        // an explicit Play.
        if (wasPlaying && !source->PlaysOnAwake()) source->Play();
    }
}

void QvSoundManager::Describe(Class<QvSoundManager>& type) {
    type.Field("_soundFaders", &QvSoundManager::_soundFaders)
        .Field("_soundControllers", &QvSoundManager::_soundControllers)
        .Operation("SceneSoundsActivate", &QvSoundManager::SceneSoundsActivate)
        .Operation("Mute", &QvSoundManager::Mute)
        .Operation("Unmute", &QvSoundManager::Unmute)
        .Operation("ReEnable", &QvSoundManager::ReEnable);
}

void QvSoundManager::SceneSoundsActivate() {
    for (const auto& fader : _soundFaders) {
        if (fader) fader->SetFadeTarget(1);
    }
}

// Takes a member function pointer so that the three operations share one loop and one check for
// empty entries.
void QvSoundManager::ForEachController(void (SoundController::*operation)()) {
    for (const auto& controller : _soundControllers) {
        if (controller) std::invoke(operation, *controller);
    }
}

void QvSoundFollower::Describe(Class<QvSoundFollower>& type) {
    type.Field("_target", &QvSoundFollower::_target);
}

void QvSoundFollower::Start() {
    // With no target set the object follows itself, so LateUpdate changes only its depth.
    if (!_target) _target = GetTransform();
}

void QvSoundFollower::LateUpdate() {
    // Takes x and y from the target and the depth from _zPos: a target at (3, 4) puts the sound at
    // (3, 4, -10).
    if (_target) GetTransform()->SetPosition({Vec2(_target->Position()), _zPos});
}

}  // namespace dollhouse
