#pragma once

#include <memory>
#include <vector>

#include "platform/recorder/mp4_recorder.h"

namespace dollhouse {

/// While it lives, feeds a recorder what the main camera sees, without the screens.
class CameraInput final : public Object {
public:
    explicit CameraInput(Mp4Recorder& recorder);

private:
    void CaptureIfDue(bool alreadyDrawn);

    Mp4Recorder& _recorder;
    int _frames = 0;
    bool _frameWasDrawn = true;
};

/// While it lives, the microphone is open and its samples come every frame, interleaved. Where the machine has no
/// microphone, and in a headless run, they are silence.
class Microphone final : public Object {
public:
    /// One or two channels. Throws when the permission has not been granted.
    Microphone(int sampleRate, int channels, Handler<std::vector<float>> onSamples);
    ~Microphone() override;

private:
    void Poll();

    struct Device;

    std::unique_ptr<Device> _device;
    int _sampleRate;
    int _channels;
    double _silenceOwed = 0;
    Handler<std::vector<float>> _onSamples;
};

/// The moments of a frame at which the inputs work. The frame calls these.
namespace RecorderInputs {

void BeginFrame();
void WorldDrawn();

}  // namespace RecorderInputs

}  // namespace dollhouse
