/*
 * Adds the audio components to the registry and ties the mixer to the frame: playbacks move on in
 * the input phase, voices take up the frame's changes in the late phase, and the application's
 * pause holds the device.
 */
#include "engine/audio/register.h"

#include "engine/assets/registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"
#include "engine/scene/application.h"

namespace dollhouse {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource>("AudioSource")
        .Add<AudioListener>("AudioListener")
        .AddStep(Phase::Input, [] { Mixer::Current().Advance(); })
        .AddStep(Phase::Late, [] { Mixer::Current().UpdateVoices(); });
    Application::OnPause().Add([](bool paused) { Mixer::Current().Suspend(paused); });
}

}  // namespace dollhouse
