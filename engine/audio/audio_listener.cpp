/*
 * Holds the settings that affect everything heard in one record of the run, behind static calls.
 * The mixer reads the volume and the pause whenever it works out a voice's settings, so a change
 * also reaches sounds that already play.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"

namespace dollhouse {
namespace {

struct Listening {
    float volume = 1;
    bool paused = false;
    // A count and not a flag, so that hushes may overlap: one-shots return when the last ends.
    int hushes = 0;
    Event<std::shared_ptr<AudioClip>> onClipStarted;
};

constinit RunLocal<Listening> listening;

}  // namespace

float AudioListener::Volume() {
    return listening->volume;
}
void AudioListener::SetVolume(float volume) {
    listening->volume = volume;
}
bool AudioListener::IsPaused() {
    return listening->paused;
}
void AudioListener::SetPaused(bool paused) {
    listening->paused = paused;
}
AudioListener::Hush::Hush() {
    ++listening->hushes;
}
AudioListener::Hush::~Hush() {
    --listening->hushes;
}
bool AudioListener::IsHushed() {
    return listening->hushes > 0;
}
Event<std::shared_ptr<AudioClip>>& AudioListener::OnClipStarted() {
    return listening->onClipStarted;
}
void AudioListener::MixInMemory() {
    Mixer::Current().MixInMemory();
}
std::vector<float> AudioListener::TakeMixed() {
    return Mixer::Current().TakeMixed();
}

}  // namespace dollhouse
