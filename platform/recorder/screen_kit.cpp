/*
 * Keeps at most one running take and the path of one finished recording. Starting builds a take
 * from the stored format, and stopping destroys it. The path is filled in by the recorder's
 * completion callback, so a preview can appear later than the stop.
 */
#include "platform/recorder/screen_kit.h"

#include <optional>

#include "engine/core/screen.h"
#include "engine/storage/files.h"
#include "engine/video/movie_player.h"
#include "platform/recorder/inputs.h"

namespace dollhouse {
namespace {

struct Take {
    // The microphone's callback keeps this object's address, so a take must stay where it was
    // built; emplace builds it in place.
    Take(const VideoFormat& format, bool withMicrophone, Mp4Recorder::Completion completion)
        : recorder(format, std::move(completion)) {
        if (!withMicrophone) return;
        microphone.emplace(format.sampleRate, format.channels, [this](const std::vector<float>& samples) {
            recorder.CommitSamples(samples, recorder.Now());
        });
    }

    // Declared first because the camera and the microphone use it: members are destroyed in
    // reverse order, so both are gone before the recorder.
    Mp4Recorder recorder;
    CameraInput camera{recorder};
    std::optional<Microphone> microphone;
};

struct Kit {
    std::optional<VideoFormat> format;
    std::optional<Take> take;
    std::string path;
};

constinit RunLocal<Kit> kit;

}  // namespace

void ScreenKit::Initialize() {
    VideoFormat& format = kit->format.emplace();
    // The height stays 720, so an aspect of 1.5 gives a width of 1080.
    format.width = static_cast<int>(Screen::Aspect() * static_cast<float>(format.height));
}

bool ScreenKit::IsRecording() {
    return kit->take.has_value();
}

void ScreenKit::StartRecording(bool microphone) {
    if (!kit->format) throw std::logic_error("the screen-recording kit is not initialised");
    // The earlier recording's file is deleted here, even if the new take then fails to start.
    Discard();
    kit->take.emplace(*kit->format, microphone, [](const std::string& path) { kit->path = path; });
}

void ScreenKit::StopRecording() {
    kit->take.reset();
}
bool ScreenKit::HasPreview() {
    return !kit->path.empty();
}

void ScreenKit::Preview() {
    if (HasPreview()) MoviePlayer::PlayFullScreen(kit->path);
}

void ScreenKit::Discard() {
    if (HasPreview()) Files::Remove(std::exchange(kit->path, ""));
}

}  // namespace dollhouse
