/*
 * Turns clips and names into requests for the audio service, sets group, volume and looping on
 * them, and starts them. SceneMusic uses the same service for its tune, once playing is allowed.
 */
#include "game/gates/audio_controller.h"

#include <fmt/core.h>

#include "engine/assets/class.h"
#include "engine/audio/audio_clip.h"

namespace dollhouse {

AudioController::Sound::Sound(const Names& snd_names, float interval) {
    Names queue;
    for (const std::string& name : snd_names) {
        queue.push_back(name);
        // A pause is queued as an entry of its own: names a and b with 0.5 give a, pause, b,
        // pause. An interval of zero or less adds none.
        if (interval > 0) queue.push_back(fmt::format("{}{}", PAUSE, interval));
    }
    request = Play(queue);
}

PlayingSound AudioController::PlaySound(Sound sound, StreamGroup group, float volume_override, bool loop) {
    return AudioHandlerExtensions::Group(sound.request, group).Volume(volume_override).Loop(loop).Start();
}

float AudioController::PlaySound(Sound sound, Ref<AudioSource> custom_src, StreamGroup group, float volume_override,
                                 bool loop, float pitch, const Action& on_complete) {
    return AudioHandlerExtensions::Group(sound.request, group)
        .Volume(volume_override)
        .Loop(loop)
        .Pitch(pitch)
        .OnComplete(on_complete)
        .Start(custom_src)
        .TimeLeft();
}

void SceneMusic::Describe(Class<SceneMusic>& type) {
    type.Field("_tune", &SceneMusic::_tune);
}

// Asks again each frame, so a scene that starts before audio is allowed still gets its tune.
Routine SceneMusic::PlayWhenAllowed() {
    while (!AudioController::IsValidPlay()) co_await NextFrame();
    AudioController::PlayMusic(_tune);
}

}  // namespace dollhouse
