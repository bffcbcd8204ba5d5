#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace dollhouse {

/// What is heard. Sounds have no place in the world, so the component only marks where a scene listens from, and
/// everything that matters belongs to the run.
class AudioListener final : public Component {
public:
    /// The layouts of speakers that a device may mix for. Their numbers are what the recorder takes as a count of
    /// channels, which holds for the one layout mixed here.
    enum class SpeakerMode {
        Mono = 1,
        Stereo = 2,
        Quad = 3,
        Surround = 4,
        Mode5point1 = 5,
        Mode7point1 = 6,
        Prologic = 7
    };

    static constexpr int SampleRate = 44100;
    static constexpr SpeakerMode Speakers = SpeakerMode::Stereo;
    static constexpr int Channels = 2;

    /// The master volume as it was set, even outside 0 to 1; what is heard takes it within that range.
    static float Volume();
    static void SetVolume(float volume);
    /// Holds every source that is not exempt, including those started meanwhile.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// While one lives, one-shots are not started at all; a source's own clip still plays. For putting a scene back as
    /// it was left, which is no moment for the clicks of switching it.
    class Hush {
    public:
        Hush();
        ~Hush();
        Hush(const Hush&) = delete;
        Hush& operator=(const Hush&) = delete;
    };
    static bool IsHushed();

    /// Raised as any clip starts, audible or not.
    static Event<std::shared_ptr<AudioClip>>& OnClipStarted();

    /// From now on each frame's sound is mixed into memory, not sent to the sound card.
    static void MixInMemory();
    /// The samples mixed since the last call, channels interleaved.
    static std::vector<float> TakeMixed();
};

}  // namespace dollhouse
