#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"

namespace dollhouse {

/// One clip on its way from start to end.
struct Playback {
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    float volumeScale = 1;
    bool oneShot = false;
    bool paused = false;
    /// Made as the frame ends, if there is a device to hear it on.
    std::unique_ptr<Voice> voice;
};

/// Keeps the time of everything that plays, on behalf of the sources. A clip follows the sound card when it is heard
/// on one, and otherwise the frames, so a silent run decodes nothing and its clips still end on time.
class Mixer {
public:
    static Mixer& Current();

    void Start(Playback playback);
    /// The source's own clip as opposed to its one-shots, or null. Valid until something starts or stops.
    Playback* ClipOf(const AudioSource& source);
    void StopClipOf(const AudioSource& source);
    void StopAllOf(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;

    /// Moves everything on by this frame's real time.
    void Advance();
    /// Brings the voices into line with their sources.
    void UpdateVoices();
    /// Holds all sound while the application is in the background.
    void Suspend(bool suspended);

    void MixInMemory();
    std::vector<float> TakeMixed() { return std::exchange(_mixed, {}); }

private:
    /// Answers false at the clip's end.
    bool Advance(Playback& playback, double seconds) const;

    // Declared before the playbacks, whose voices need it to the last.
    std::unique_ptr<SoundDevice> _device;
    bool _deviceChosen = false;
    std::vector<Playback> _playbacks;
    std::vector<float> _mixed;
    double _samplesOwed = 0;
};

}  // namespace dollhouse
