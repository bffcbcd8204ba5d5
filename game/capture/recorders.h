#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/recorder/inputs.h"

namespace dollhouse {

struct PermissionManager {
    static void AskMicrophonePermission();
};

/// One of the two ways to record a video of play.
class VideoRecorderManager : public Component {
public:
    static void Describe(Class<VideoRecorderManager>& type);

    /// Whether a recording begun in an earlier scene is still running.
    virtual bool IsRecording() const = 0;
    /// True once the last recording's file is finished.
    virtual bool IsReplayAvailable() const = 0;
    /// Throws, with nothing left running, when the recording cannot start.
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual void Replay() = 0;
    virtual void Share() = 0;
    virtual void Clear() = 0;

    Event<> OnRecordStartEvent;
    Event<> OnRecordStopEvent;
    Event<> OnReplayEvent;

protected:
    virtual void OnRecordStartEventTrigger() { OnRecordStartEvent.Raise(); }
    virtual void OnRecordStopEventTrigger() { OnRecordStopEvent.Raise(); }
    virtual void OnReplayEventTrigger() { OnReplayEvent.Raise(); }
};

/// Records the main camera and the microphone into a file that can be shared. The recording ends with the scene.
class VideoRecorder_Mp4 : public VideoRecorderManager {
public:
    enum class Resolution { p480 = 480, p720 = 720, p1080 = 1080 };

    static void Describe(Class<VideoRecorder_Mp4>& type);
    static void AskPermission() { PermissionManager::AskMicrophonePermission(); }

    bool IsRecording() const override { return false; }
    bool IsReplayAvailable() const override { return !_lastRecordPath.empty(); }
    void StartRecording() override;
    void StopRecording() override;
    void Replay() override;
    void Share() override;
    void Clear() override;

    /// The video has been put in the gallery.
    Event<> OnShared;

private:
    void OnDestroy() override { Release(); }
    /// For each recording, since the window may have changed its shape.
    VideoFormat SetResolution();
    void OnSampleBuffer(const std::vector<float>& samples) { _recorder->CommitSamples(samples, _recorder->Now()); }
    void SaveRecordPath(const std::string& path);
    void Release();

    Resolution _resolution = Resolution::p720;
    int videoWidth = 0;
    int videoHeight = 0;
    std::optional<Mp4Recorder> _recorder;
    std::optional<CameraInput> _cameraInput;
    std::optional<Microphone> _microphone;
    std::string _lastRecordPath;
    /// False once the recording has been cleared, which may be before its file is finished.
    bool _wantsPath = false;
};

/// Leaves the work to the screen-recording kit, which has its own preview and shares nothing.
class VideoRecorder_ScreenKit : public VideoRecorderManager {
public:
    bool IsRecording() const override;
    bool IsReplayAvailable() const override;
    void StartRecording() override;
    void StopRecording() override;
    void Replay() override;
    void Share() override {}
    void Clear() override;

private:
    void Start() override;
};

}  // namespace dollhouse
