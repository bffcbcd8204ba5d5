/*
 * Animates the button that opens and closes the character panel: it pulses and flashes, then
 * slides, tints and turns on a change of state. Open and Close share MoveTo, whose _process flag
 * shuts out both until the slide is over. The class moves its own graphics and raises OnOpenEvent
 * or OnCloseEvent for listeners. Static events from the slot row and from grabbed props also lead
 * to Close.
 */
#include "game/panel/panel_button.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "game/panel/character_panel.h"
#include "game/panel/character_panel_ui.h"
#include "game/panel/character_slots.h"
#include "game/quests/quest_cards.h"

namespace dollhouse {

void ButtonCharacterPanelController::Describe(Class<ButtonCharacterPanelController>& type) {
    using Self = ButtonCharacterPanelController;
    type.Field("_target", &Self::_target)
        .Field("_crossTarget", &Self::_crossTarget)
        .Field("_coloredImage", &Self::_coloredImage)
        .Field("_characterPanelUI", &Self::_characterPanelUI)
        .Field("_fadeImage", &Self::_fadeImage)
        .Field("_fadeDuration", &Self::_fadeDuration)
        .Field("_fadeDelay", &Self::_fadeDelay)
        .Field("_openTweenDuration", &Self::_openTweenDuration)
        .Field("_closeTweenDuration", &Self::_closeTweenDuration)
        .Field("_closePosition", &Self::_closePosition)
        .Field("_closeColor", &Self::_closeColor)
        .Field("_openPosition", &Self::_openPosition)
        .Field("_openColor", &Self::_openColor)
        .Field("_scaleOpenButton", &Self::_scaleOpenButton)
        .Field("_durationOpenButton", &Self::_durationOpenButton)
        .Field("OnOpenEvent", &Self::OnOpenEvent)
        .Field("OnCloseEvent", &Self::OnCloseEvent)
        .Operation("Open", &Self::Open)
        .Operation("Close", &Self::Close)
        .Operation("CloseButton", &Self::CloseButton);
}

void ButtonCharacterPanelController::OnEnable() {
    if (!_target) _target = GetComponent<RectTransform>();
    QvCharacterSlotsController::OnUncontainObject().Add(this, &ButtonCharacterPanelController::Close);
    CompleteQuestHandler::OnComplete().Add(this, &ButtonCharacterPanelController::ScaleButton);
    QvPropsData::OnGrab().Add(this, &ButtonCharacterPanelController::Close);
    QvPropsData::OnGrabCharacter().Add(this, &ButtonCharacterPanelController::HideAllPanel);
}

void ButtonCharacterPanelController::OnDisable() {
    QvCharacterSlotsController::OnUncontainObject().RemoveAll(this);
    CompleteQuestHandler::OnComplete().RemoveAll(this);
    QvPropsData::OnGrab().RemoveAll(this);
    QvPropsData::OnGrabCharacter().RemoveAll(this);
}

void ButtonCharacterPanelController::Start() {
    Scale();
    Tweens::DelayedCall(_fadeDelay, {this, &ButtonCharacterPanelController::Hint});
}

void ButtonCharacterPanelController::StopPulse() {
    _scaleTween.Kill();
    // A killed tween can leave the scale part-way. Without this reset, Scale would swing from that
    // value, say between 1.1 and 1.2, and not from 1.
    GetTransform()->SetLocalScale(1);
}

void ButtonCharacterPanelController::Scale() {
    StopPulse();
    _scaleTween =
        Tweens::Scale(GetTransform(), _scaleOpenButton, _durationOpenButton).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void ButtonCharacterPanelController::Hint() {
    if (!_fadeImage) return;
    // One fade in and out, which starts the next round itself while the button is not open. The
    // check falls at the end, so a round that is running when Open is called still finishes.
    Tweens::MakeSequence(this)
        .Append(Tweens::Fade(_fadeImage, 1, _fadeDuration))
        .Append(Tweens::Fade(_fadeImage, 0, _fadeDuration))
        .OnComplete({this, [this] {
                         if (!_isOpen) Hint();
                     }});
}

void ButtonCharacterPanelController::MoveTo(float y, Color color, float crossAngle, float seconds) {
    _process = true;
    _moveYTween.Kill();
    // The end of this vertical slide clears _process; the tint and the turn get the same time but
    // are not waited for.
    _moveYTween = Tweens::AnchoredMoveY(_target, y, seconds).SetEase(Ease::InOutQuad).OnComplete({this, [this] {
                                                                                                      _process = false;
                                                                                                  }});
    if (_coloredImage) Tweens::Tint(_coloredImage, color, seconds).SetEase(Ease::Linear);
    if (_crossTarget) Tweens::LocalRotate(_crossTarget, crossAngle, seconds).SetEase(Ease::Linear);
}

void ButtonCharacterPanelController::Open() {
    // A call during a slide is dropped, not queued.
    if (_process) return;
    StopPulse();
    // The open state uses _closePosition and _closeColor, while Close goes to _openPosition and
    // _openColor.
    MoveTo(_closePosition, _closeColor, 45, _openTweenDuration);
    _isOpen = true;
    OnOpenEvent.Raise();
}

// Does not ask whether the button is open, so OnCloseEvent can be raised again when it is already
// closed.
void ButtonCharacterPanelController::Close() {
    if (_process) return;
    MoveTo(_openPosition, _openColor, 0, _closeTweenDuration);
    _isOpen = false;
    OnCloseEvent.Raise();
}

void ButtonCharacterPanelController::CloseButton() {
    // _process is tested when the 0.3 seconds have passed, not when this is called.
    Tweens::DelayedCall(0.3f, {this, &ButtonCharacterPanelController::Close});
}

void ButtonCharacterPanelController::HideAllPanel() {
    // On the character page this handler leaves the panel open; taking a character out of the row
    // arrives separately, as OnUncontainObject.
    if (_characterPanelUI->CharacterPanel()->IsActiveBonusPanel()) Close();
}

}  // namespace dollhouse
