#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dollhouse {

struct VoiceSettings {
    float gain = 1;
    /// 0 holds the voice where it is.
    float speed = 1;
    bool loop = false;
};

/// A clip on the device, which must outlive it. It starts at its first Apply. One that the device had no room for
/// is mute: it neither sounds nor ends.
class Voice {
public:
    Voice(unsigned buffer, double position);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Apply(const VoiceSettings& settings);
    bool IsSounding() const;
    bool HasEnded() const;
    /// In the clip's seconds.
    double Position() const;

private:
    int State() const;

    unsigned _source = 0;
};

/// OpenAL, playing on the sound card or mixing into memory. Only one is open at a time.
class SoundDevice {
public:
    /// Null when there is none.
    static std::unique_ptr<SoundDevice> OpenCard();
    static std::unique_ptr<SoundDevice> OpenMemory();
    ~SoundDevice();

    bool IsCard() const;
    /// Null while a long clip is being decoded in the background: ask again next frame.
    std::unique_ptr<Voice> MakeVoice(const std::shared_ptr<AudioClip>& clip, double position);
    void Suspend(bool suspended);
    /// Appends this many samples of each channel. Not for a card.
    void Mix(int samples, std::vector<float>& mixed);

private:
    struct State;

    explicit SoundDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

}  // namespace dollhouse
