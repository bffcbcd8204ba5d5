#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/raw_frame.h"

namespace dollhouse {

struct VideoFormat {
    /// Odd sizes are rounded down, as H.264 demands.
    int width = 1280;
    int height = 720;
    int framesPerSecond = 30;
    int sampleRate = 44100;
    int channels = 2;
    int bitRate = 5'909'760;
    int keyFrameSeconds = 3;
};

/// Encodes H.264 and AAC into an MP4 file, on whichever one thread uses it. Every failure throws.
class Mp4Writer {
public:
    Mp4Writer(const std::string& path, const VideoFormat& format);
    ~Mp4Writer();

    /// A picture of any size. It is repeated over the frames missed since the last, so the rate stays constant.
    void WriteFrame(RawFrame& picture, double seconds);
    /// Interleaved samples that end at this time. A gap before them is filled with silence.
    void WriteSamples(std::span<const float> samples, double seconds);
    void Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace dollhouse
