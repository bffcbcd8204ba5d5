/*
 * Feeds recordings from the frame loop. BeginFrame and WorldDrawn raise two shared events: the
 * camera input listens to both, the microphone to the first. Camera pictures go straight to the
 * recorder, while samples go to the handler given to the microphone.
 */
#include "platform/recorder/inputs.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/application.h"
#include "platform/android/media.h"

namespace dollhouse {
namespace {

struct Moments {
    Event<> frameBegun;
    Event<> worldDrawn;
};

constinit RunLocal<Moments> moments;

}  // namespace

void RecorderInputs::BeginFrame() {
    moments->frameBegun.Raise();
}
void RecorderInputs::WorldDrawn() {
    moments->worldDrawn.Raise();
}

CameraInput::CameraInput(Mp4Recorder& recorder) : _recorder(recorder) {
    // The world is read off the screen before the buttons go on it; only a frame that was not drawn costs a drawing.
    moments->worldDrawn.Add(this, [this] {
        _frameWasDrawn = true;
        CaptureIfDue(true);
    });
    moments->frameBegun.Add(this, [this] {
        // Reads and clears the flag in one step. If the world was drawn since the last call, its
        // picture has been dealt with; otherwise the camera is rendered here.
        if (!std::exchange(_frameWasDrawn, false)) CaptureIfDue(false);
    });
}

void CameraInput::CaptureIfDue(bool alreadyDrawn) {
    const double now = _recorder.Now();
    // The 0.25 lets a picture come a quarter of a frame early: at 30 per second, frame 3 is taken
    // from about 0.092 s instead of 0.1 s.
    const auto frame = static_cast<int>(now * _recorder.FramesPerSecond() + 0.25);
    // Without a main camera _frames stays as it is, so the same frame can still be taken later.
    if (frame < _frames || !Camera::Main()) return;
    _frames = frame + 1;
    if (!alreadyDrawn) Camera::Main()->Render();
    // Stamped with the frame's nominal time, not the moment of capture.
    _recorder.CommitFrame(Painter::Current().ReadRawFrame(), static_cast<double>(frame) / _recorder.FramesPerSecond());
}

struct Microphone::Device {
    ~Device() { alcCaptureCloseDevice(handle); }
    ALCdevice* handle;
};

Microphone::Microphone(int sampleRate, int channels, Handler<std::vector<float>> onSamples)
    : _sampleRate(sampleRate), _channels(channels), _onSamples(std::move(onSamples)) {
    if (!Permissions::IsGranted(Permissions::Microphone)) throw std::runtime_error("The microphone may not be used");
    moments->frameBegun.Add(this, &Microphone::Poll);
    if (Application::Options().headless) return;
    const ALCenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // The last argument gives the capture buffer room for one second. On null, _device stays empty
    // and Poll supplies silence.
    if (ALCdevice* opened = alcCaptureOpenDevice(nullptr, sampleRate, format, sampleRate)) {
        _device = std::make_unique<Device>(opened);
        alcCaptureStart(opened);
    }
}

// Defined here because unique_ptr needs the complete Device to delete it.
Microphone::~Microphone() = default;

void Microphone::Poll() {
    int count = 0;
    if (_device) {
        alcGetIntegerv(_device->handle, ALC_CAPTURE_SAMPLES, 1, &count);
    } else {
        // The fraction carries over: at 16000 Hz and 60 frames a second, 266.67 samples are owed,
        // 266 are sent and 0.67 is kept.
        _silenceOwed += static_cast<double>(Time::RealDelta()) * _sampleRate;
        count = static_cast<int>(_silenceOwed);
        _silenceOwed -= count;
    }
    // Starts as zeros, which is the silence when there is no device. The count is per channel.
    std::vector<std::int16_t> heard(static_cast<std::size_t>(count) * _channels);
    if (_device && count > 0) alcCaptureSamples(_device->handle, heard.data(), count);
    std::vector<float> samples(heard.size());
    std::ranges::transform(heard, samples.begin(), [](std::int16_t sample) { return sample / 32768.0f; });
    _onSamples(samples);
}

}  // namespace dollhouse
