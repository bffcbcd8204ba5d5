#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

class Button;
class ButtonActivatorByScale;
class ButtonClickLoader;
class Canvas;
class Image;
class PanelShower;
class QvSoundManager;
class RawImage;
class RectTransform;
class UIPanelOverHider;
class UIRecordCounterController;
class VideoRecorderManager;

/// The recording screen: a countdown while the record button is held, then the stop button with its ring, then the
/// replay panel. The room's sounds pause for the countdown and the panel.
class VideoRecorderUI : public Component {
public:
    static void Describe(Class<VideoRecorderUI>& type);

    void PrepareToRecord();
    void StopPreparingToRecord();
    /// A recording that cannot start is logged, and leaves the screen idle.
    void StartRecording();
    void StopRecording();

    void ShowReplayPanel();
    void ReplayRecording();
    void ShareVideo();
    /// A panel over the replay panel brings its own close button, so the replay panel's own gives way meanwhile.
    void CoverReplayPanel(bool covered);
    void CloseReplayPanel();

    void ShowMainPanels();
    void HidePanels();
    void ShowPanelsImmediatly();
    void HidePanelsImmediatly();

    Event<> OnStartFailed;

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void CheckRecording();
    void InitializeEvents();
    void InitializePreviewPanel();
    void TakePreview();
    void StopAndShowReplay();
    void SetRoomMuted(bool muted);
    void ForEachPanel(void (UIPanelOverHider::*operation)());
    bool IsRecording() const { return _timeToStop > 0; }

    Ref<Canvas> _canvas;
    Ref<VideoRecorderManager> _recorder;
    Ref<QvSoundManager> _soundManager;
    Ref<ButtonActivatorByScale> _stopButton;
    Ref<Image> _stopFillImage;
    Ref<ButtonClickLoader> _recordButton;
    Ref<UIRecordCounterController> _counter;
    float _maxRecordDuration = 180;
    float _timeToStop = 0;
    bool _counting = false;

    Ref<PanelShower> _replayPanel;
    Ref<RectTransform> _previewPanel;
    Ref<RawImage> _previewImage;
    /// These two answer only once the file is finished.
    Ref<Button> _replayButton;
    Ref<Button> _shareButton;
    Ref<Button> _closeReplayButton;
    std::vector<Ref<UIPanelOverHider>> _panels;
};

}  // namespace dollhouse
