/*
 * Plays clips through OpenAL. Each clip is decoded and uploaded once into a buffer that its voices
 * share, and each voice is one OpenAL source reading that buffer. A card plays by itself once a
 * voice is started, while the memory device renders only when Mix asks. Voices and buffers belong
 * to the current context, so voices must be gone before their device closes.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>
#include <map>

#include "engine/audio/audio_listener.h"

namespace dollhouse {
namespace {

/// Decoding a clip longer than this, in seconds, would make a frame late.
constexpr float LongClip = 2;

// The future is valid until its samples are uploaded; until then the name is 0.
struct Buffer {
    std::future<std::vector<std::int16_t>> decoding;
    ALuint name = 0;
};

ALuint Upload(const AudioClip& clip, const std::vector<std::int16_t>& samples) {
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.SampleRate());
    return name;
}

}  // namespace

Voice::Voice(unsigned buffer, double position) {
    alGenSources(1, &_source);
    // A source of 0 marks the mute voice, which Apply and State check for.
    if (!_source) return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(position));
}

Voice::~Voice() {
    if (_source) alDeleteSources(1, &_source);
}

void Voice::Apply(const VoiceSettings& settings) {
    if (!_source) return;
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcei(_source, AL_LOOPING, settings.loop);
    const int state = State();
    // Speed 0 is done by pausing, which keeps the place. A stopped source is not played again, as
    // that would start it over and hide its end from HasEnded.
    if (settings.speed > 0) {
        alSourcef(_source, AL_PITCH, settings.speed);
        if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(_source);
    } else if (state == AL_PLAYING) {
        alSourcePause(_source);
    }
}

int Voice::State() const {
    ALint state = AL_INITIAL;
    if (_source) alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state;
}

bool Voice::IsSounding() const {
    return State() == AL_PLAYING;
}

bool Voice::HasEnded() const {
    return State() == AL_STOPPED;
}

double Voice::Position() const {
    ALfloat seconds = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

struct SoundDevice::State {
    // Buffers are deleted while the context is still current, and the context must go before the
    // device is closed. A clip not yet uploaded has the name 0, which OpenAL ignores.
    ~State() {
        if (context) {
            for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // When any step fails, whatever was opened is released as the State is destroyed.
    bool Open(ALCdevice* opened, const ALCint* attributes) {
        device = opened;
        if (device) context = alcCreateContext(device, attributes);
        return context && alcMakeContextCurrent(context);
    }

    // OpenAL will not delete a buffer that a source still uses. A playback holds its clip along
    // with its voice, so a clip that has expired has no playback left to use its buffer.
    void FreeBuffersOfDeadClips() {
        std::erase_if(buffers, [](const auto& entry) {
            if (entry.first.expired()) alDeleteBuffers(1, &entry.second.name);
            return entry.first.expired();
        });
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool card = false;
    // Ordered by ownership, which stays the same after a clip dies, so the map remains sorted and
    // a new clip at an old address gets its own entry.
    std::map<std::weak_ptr<AudioClip>, Buffer, std::owner_less<>> buffers;
};

SoundDevice::SoundDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}
SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::OpenCard() {
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto state = std::make_unique<State>();
    state->card = true;
    if (!state->Open(alcOpenDevice(nullptr), attributes)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

// Mix depends on this format: stereo floats at the listener's rate.
std::unique_ptr<SoundDevice> SoundDevice::OpenMemory() {
    // clang-format off
    const ALCint attributes[] = {ALC_FREQUENCY, AudioListener::SampleRate,
                                 ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT, ALC_FALSE, 0};
    // clang-format on
    auto state = std::make_unique<State>();
    if (!state->Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

bool SoundDevice::IsCard() const {
    return _state->card;
}

std::unique_ptr<Voice> SoundDevice::MakeVoice(const std::shared_ptr<AudioClip>& clip, double position) {
    const auto [entry, isNew] = _state->buffers.try_emplace(clip);
    Buffer& buffer = entry->second;
    if (isNew) {
        // The clip in hand is alive, so its own entry stays, and erasing others leaves the
        // reference valid.
        _state->FreeBuffersOfDeadClips();
        // A clip of 3 seconds on a card is decoded on another thread, and one of 1 second right
        // here when its samples are fetched. In memory every clip is decoded here, so none starts
        // late.
        const auto when = IsCard() && clip->Length() > LongClip ? std::launch::async : std::launch::deferred;
        buffer.decoding = std::async(when, [clip] { return clip->Decode(); });
    }
    if (buffer.decoding.valid()) {
        // Deferred work does not report a timeout, so it passes on to get, which runs it. After
        // get the future is no longer valid, and later voices go straight to the buffer.
        if (buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;
        buffer.name = Upload(*clip, buffer.decoding.get());
    }
    return std::make_unique<Voice>(buffer.name, position);
}

void SoundDevice::Suspend(bool suspended) {
    if (IsCard()) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_state->device);
}

void SoundDevice::Mix(int samples, std::vector<float>& mixed) {
    // Very short frames may owe no samples, and then there would be no element at start to point
    // to.
    if (samples <= 0) return;
    const std::size_t start = mixed.size();
    mixed.resize(start + static_cast<std::size_t>(samples) * AudioListener::Channels);
    alcRenderSamplesSOFT(_state->device, &mixed[start], samples);
}

}  // namespace dollhouse
