/*
 * Drives a recording from the button press to the replay. The record button starts a countdown,
 * its completion starts the recorder, and the stop button, the time limit or a pause of the
 * application ends the recording and opens the replay panel. Two members hold the state: _counting
 * is true during the countdown, and _timeToStop is above zero while recording, which is what
 * IsRecording() reads. Start() hooks the steps to their events, and Update() runs the time down.
 */
#include "game/capture/recorder_ui.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/capture/record_counter.h"
#include "game/capture/recorders.h"
#include "game/flow/button_click_loader.h"
#include "game/rooms/sound_control.h"
#include "game/widgets/button_effects.h"
#include "game/widgets/panel_showers.h"

namespace dollhouse {

void VideoRecorderUI::Describe(Class<VideoRecorderUI>& type) {
    using Self = VideoRecorderUI;
    // The names are plain strings, so the compiler won't notice if a member is renamed and its
    // string is left behind.
    type.Field("_canvas", &Self::_canvas)
        .Field("_recorder", &Self::_recorder)
        .Field("_soundManager", &Self::_soundManager)
        .Field("_stopButton", &Self::_stopButton)
        .Field("_stopFillImage", &Self::_stopFillImage)
        .Field("_recordButton", &Self::_recordButton)
        .Field("_counter", &Self::_counter)
        .Field("_maxRecordDuration", &Self::_maxRecordDuration)
        .Field("_replayPanel", &Self::_replayPanel)
        .Field("_previewPanel", &Self::_previewPanel)
        .Field("_previewImage", &Self::_previewImage)
        .Field("_replayButton", &Self::_replayButton)
        .Field("_shareButton", &Self::_shareButton)
        .Field("_closeReplayButton", &Self::_closeReplayButton)
        .Field("_panels", &Self::_panels)
        .Field("OnStartFailed", &Self::OnStartFailed)
        .Operation("ShareVideo", &Self::ShareVideo)
        .Operation("CoverReplayPanel", &Self::CoverReplayPanel)
        .Operation("ShowMainPanels", &Self::ShowMainPanels)
        .Operation("HidePanels", &Self::HidePanels)
        .Operation("ShowPanelsImmediatly", &Self::ShowPanelsImmediatly)
        .Operation("HidePanelsImmediatly", &Self::HidePanelsImmediatly);
}

void VideoRecorderUI::Start() {
    CheckRecording();
    InitializeEvents();
    InitializePreviewPanel();
}

// Picks up a recording that was already running when this screen started: it goes straight to the
// recording state, with no countdown and no call to the recorder's StartRecording().
void VideoRecorderUI::CheckRecording() {
    if (!_recorder || !_recorder->IsRecording()) return;
    HidePanelsImmediatly();
    _stopButton->ShowImmediatly();
    TakePreview();
    // Any value above zero makes IsRecording() true, so Update() takes over from here. The count
    // begins again at the full duration.
    _timeToStop = _maxRecordDuration;
}

void VideoRecorderUI::InitializeEvents() {
    using Self = VideoRecorderUI;
    if (_stopButton) _stopButton->GetComponent<Button>()->OnClick.Add(this, &Self::StopAndShowReplay);
    if (_recordButton) {
        _recordButton->onClick.Add(this, &Self::PrepareToRecord);
        // Letting go of the button cancels the countdown; once the count is complete, the same
        // event finds _counting false and does nothing.
        _recordButton->onTouchUp.Add(this, &Self::StopPreparingToRecord);
    }
    if (_counter) _counter->OnCounterComplete.Add(this, &Self::StartRecording);
    if (_replayButton) _replayButton->OnClick.Add(this, &Self::ReplayRecording);
    if (_closeReplayButton) {
        _closeReplayButton->OnClick.Add(this, &Self::CloseReplayPanel);
        _closeReplayButton->OnClick.Add(this, &Self::ShowMainPanels);
    }
}

// Keeps the panel's height and derives its width from the canvas's shape, so the preview isn't
// stretched. A 1920 by 1080 canvas and a height of 270 give a width of 480.
void VideoRecorderUI::InitializePreviewPanel() {
    const Vec2 canvas = _canvas->GetComponent<RectTransform>()->Size();
    const float height = _previewPanel->Size().y;
    _previewPanel->SetSize({canvas.x / canvas.y * height, height});
}

void VideoRecorderUI::Update() {
    // Asked each frame, because the file may be finished some time after StopRecording() returns.
    const bool finished = _recorder && _recorder->IsReplayAvailable();
    for (const Ref<Button>& button : {_replayButton, _shareButton}) {
        if (button) button->SetInteractable(finished);
    }
    if (!IsRecording()) return;
    // Real time, like the recording itself, which goes on while the game is paused.
    _timeToStop -= Time::RealDelta();
    // The ring fills as the time runs out: with 180 seconds allowed and 135 left, it is a quarter
    // full.
    _stopFillImage->SetFillAmount(1 - _timeToStop / _maxRecordDuration);
    if (_timeToStop > 0) return;
    // StopAndShowReplay() would return at once here, since _timeToStop is no longer above zero, so
    // its two steps are called directly.
    StopRecording();
    ShowReplayPanel();
}

// The microphone must not stay open in the background.
void VideoRecorderUI::OnApplicationPause(bool paused) {
    if (!paused) return;
    // At most one of these two acts: the first needs a countdown, the second a recording, and each
    // returns early otherwise.
    StopPreparingToRecord();
    StopAndShowReplay();
}

void VideoRecorderUI::PrepareToRecord() {
    if (!_counter || IsRecording()) return;
    _counting = true;
    _counter->StartCounter();
    SetRoomMuted(true);
}

void VideoRecorderUI::StopPreparingToRecord() {
    // Reads and clears the flag in one step, so a second call neither resets the counter nor
    // unmutes the room again.
    if (!std::exchange(_counting, false)) return;
    _counter->ResetValues();
    _counter->HideImage();
    SetRoomMuted(false);
}

void VideoRecorderUI::StartRecording() {
    Log::Info("Record");
    _counting = false;
    // Ends the countdown's muting before anything below can throw, so a failed start leaves the
    // room audible.
    SetRoomMuted(false);
    try {
        TakePreview();
        if (_recorder) _recorder->StartRecording();
    } catch (const std::exception& error) {
        Log::Error(std::string("The recording cannot start: ") + error.what());
        OnStartFailed.Raise();
        // _timeToStop has not been set yet, so IsRecording() stays false and the record button can
        // be used again.
        return;
    }
    _stopButton->Show();
    _stopFillImage->SetFillAmount(0);
    // Set last, once the recorder has started; from the next Update() on, the ring moves and the
    // limit counts.
    _timeToStop = _maxRecordDuration;
}

// Drawn by the camera rather than read off the screen, so that like the video it shows no buttons.
void VideoRecorderUI::TakePreview() {
    // Made anew for each preview at the current screen size, and shared because the preview image
    // is given it to show after this method returns.
    const auto still = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    Camera::Main()->Render(still.get());
    _previewImage->SetTexture(still);
    InitializePreviewPanel();
}

void VideoRecorderUI::StopRecording() {
    if (_recorder) _recorder->StopRecording();
    _stopButton->Hide();
    // Makes IsRecording() false, which stops the countdown in Update() and turns later stop
    // requests into no-ops.
    _timeToStop = 0;
}

void VideoRecorderUI::StopAndShowReplay() {
    if (!IsRecording()) return;
    StopRecording();
    ShowReplayPanel();
}

void VideoRecorderUI::ShowReplayPanel() {
    _replayPanel->Show();
    SetRoomMuted(true);
}

void VideoRecorderUI::ReplayRecording() {
    if (_recorder) _recorder->Replay();
}

void VideoRecorderUI::ShareVideo() {
    _recorder->Share();
}

void VideoRecorderUI::CoverReplayPanel(bool covered) {
    if (_closeReplayButton) _closeReplayButton->GetObject()->SetActive(!covered);
}

void VideoRecorderUI::CloseReplayPanel() {
    // Forgets the recording before the panel goes, so the replay and share buttons are disabled
    // again at the next Update().
    _recorder->Clear();
    _replayPanel->Hide();
    SetRoomMuted(false);
}

void VideoRecorderUI::SetRoomMuted(bool muted) {
    if (_soundManager) muted ? _soundManager->Mute() : _soundManager->Unmute();
}

// Calls the given member function on each panel in the list; empty entries are skipped. The four
// methods below differ just in the function they pass.
void VideoRecorderUI::ForEachPanel(void (UIPanelOverHider::*operation)()) {
    for (const Ref<UIPanelOverHider>& panel : _panels) {
        if (panel) std::invoke(operation, *panel);
    }
}

void VideoRecorderUI::ShowMainPanels() {
    ForEachPanel(&UIPanelOverHider::Show);
}
void VideoRecorderUI::HidePanels() {
    ForEachPanel(&UIPanelOverHider::Hide);
}
void VideoRecorderUI::ShowPanelsImmediatly() {
    ForEachPanel(&UIPanelOverHider::ShowImmediatly);
}
void VideoRecorderUI::HidePanelsImmediatly() {
    ForEachPanel(&UIPanelOverHider::HideImmediatly);
}

}  // namespace dollhouse
