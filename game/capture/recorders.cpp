/*
 * Requests the microphone permission and implements the two recorders behind VideoRecorderManager.
 * The Mp4 one builds a microphone, a recorder and a camera input for each recording and destroys
 * them to end it; the file's path then comes back through SaveRecordPath(), and a stored path is
 * what makes a replay available. The ScreenKit one passes its calls on to the kit and adds the
 * start, stop and replay events.
 */
#include "game/capture/recorders.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/video/movie_player.h"
#include "platform/android/media.h"
#include "platform/recorder/screen_kit.h"

namespace dollhouse {
namespace {

// Shared by all VideoRecorder_ScreenKit components, so that a second one doesn't initialize the
// kit again.
constinit RunLocal<bool> screenKitIsInitialized;

}  // namespace

void PermissionManager::AskMicrophonePermission() {
    if (!Permissions::IsGranted(Permissions::Microphone)) Permissions::Request(Permissions::Microphone);
}

void VideoRecorderManager::Describe(Class<VideoRecorderManager>& type) {
    using Self = VideoRecorderManager;
    type.Field("OnRecordStartEvent", &Self::OnRecordStartEvent)
        .Field("OnRecordStopEvent", &Self::OnRecordStopEvent)
        .Field("OnReplayEvent", &Self::OnReplayEvent)
        .Operation("AskMicrophonePermission", &PermissionManager::AskMicrophonePermission);
}

void VideoRecorder_Mp4::Describe(Class<VideoRecorder_Mp4>& type) {
    type.Field("_resolution", &VideoRecorder_Mp4::_resolution)
        .Field("OnShared", &VideoRecorder_Mp4::OnShared)
        .Operation("AskPermission", &VideoRecorder_Mp4::AskPermission);
}

VideoFormat VideoRecorder_Mp4::SetResolution() {
    videoHeight = static_cast<int>(_resolution);
    // The height is fixed by the chosen resolution and the width follows the screen: at 720 and an
    // aspect of 16:9 the width is 1280.
    videoWidth = static_cast<int>(std::nearbyint(Screen::Aspect() * static_cast<float>(videoHeight)));
    return {.width = videoWidth,
            .height = videoHeight,
            .sampleRate = AudioListener::SampleRate,
            .channels = static_cast<int>(AudioListener::Speakers)};
}

void VideoRecorder_Mp4::StartRecording() {
    Release();
    // Drops the earlier path, so IsReplayAvailable() is false until the new file is finished.
    Clear();
    const VideoFormat format = SetResolution();
    _microphone.emplace(format.sampleRate, format.channels,
                        Handler<std::vector<float>>(this, &VideoRecorder_Mp4::OnSampleBuffer));
    try {
        _recorder.emplace(format, Mp4Recorder::Completion(this, &VideoRecorder_Mp4::SaveRecordPath));
    } catch (...) {
        // The microphone is already open at this point. Closing it before the exception goes on
        // keeps the promise that a failed start leaves nothing running.
        Release();
        throw;
    }
    _cameraInput.emplace(*_recorder);
    OnRecordStartEventTrigger();
}

// The order matters: the microphone's handler and the camera input both use _recorder, so they go
// first. Calling this with nothing running is harmless, as resetting an empty optional does
// nothing.
void VideoRecorder_Mp4::Release() {
    _microphone.reset();
    _cameraInput.reset();
    _recorder.reset();
}

void VideoRecorder_Mp4::StopRecording() {
    if (!_recorder) return;
    // Set before Release(), so that the path is accepted even if the completion runs while the
    // recorder is being destroyed. OnDestroy() releases without setting it.
    _wantsPath = true;
    Release();
    OnRecordStopEventTrigger();
}

void VideoRecorder_Mp4::SaveRecordPath(const std::string& path) {
    // A path that arrives after Clear() is ignored; otherwise a replay the player has closed would
    // become available again.
    if (_wantsPath) _lastRecordPath = path;
}

void VideoRecorder_Mp4::Replay() {
    if (!IsReplayAvailable()) return;
    Log::Info("Saved recording to: " + _lastRecordPath);
    MoviePlayer::PlayFullScreen(_lastRecordPath);
    OnReplayEventTrigger();
}

void VideoRecorder_Mp4::Share() {
    // OnShared is raised only if the share sheet reports success.
    if (IsReplayAvailable() && ShareSheet::Share(_lastRecordPath)) OnShared.Raise();
}

void VideoRecorder_Mp4::Clear() {
    _lastRecordPath.clear();
    _wantsPath = false;
}

void VideoRecorder_ScreenKit::Start() {
    if (!std::exchange(*screenKitIsInitialized, true)) ScreenKit::Initialize();
}

bool VideoRecorder_ScreenKit::IsRecording() const {
    return ScreenKit::IsRecording();
}
bool VideoRecorder_ScreenKit::IsReplayAvailable() const {
    return ScreenKit::HasPreview();
}
void VideoRecorder_ScreenKit::Clear() {
    ScreenKit::Discard();
}

void VideoRecorder_ScreenKit::StartRecording() {
    // A recording that is already running is left alone, and no second start event is raised.
    if (IsRecording()) return;
    ScreenKit::StartRecording(true);
    OnRecordStartEventTrigger();
}

void VideoRecorder_ScreenKit::StopRecording() {
    if (!IsRecording()) return;
    ScreenKit::StopRecording();
    OnRecordStopEventTrigger();
}

void VideoRecorder_ScreenKit::Replay() {
    ScreenKit::Preview();
    OnReplayEventTrigger();
}

}  // namespace dollhouse
