/*
 * Counts down from a set number with two tweens that loop in step, one scaling the text and one
 * filling the ring. StartCounter resets the view and starts both; the scale's loop lowers the
 * number, the fill's start and loops announce the steps, and its completion hides the counter and
 * reports the end. Both tweens are kept so that a restart can kill them.
 */
#include "game/capture/record_counter.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dollhouse {

void UIRecordCounterController::Describe(Class<UIRecordCounterController>& type) {
    using Self = UIRecordCounterController;
    type.Field("_cImage", &Self::_cImage)
        .Field("_text", &Self::_text)
        .Field("_shadowImage", &Self::_shadowImage)
        .Field("_counterValue", &Self::_counterValue)
        .Field("_textRect", &Self::_textRect)
        .Field("OnCounterStepStarted", &Self::OnCounterStepStarted)
        .Field("OnCounterComplete", &Self::OnCounterComplete)
        .Operation("StartCounter", &Self::StartCounter)
        .Operation("ResetValues", &Self::ResetValues)
        .Operation("HideImage", &Self::HideImage);
}

Ref<Transform> UIRecordCounterController::TextRect() const {
    // Without a rect of its own to scale, the text itself is scaled.
    return _textRect ? _textRect : _text->GetTransform();
}

void UIRecordCounterController::Show(bool shown) {
    _cImage->GetObject()->SetActive(shown);
    _text->GetObject()->SetActive(shown);
    _shadowImage->SetEnabled(shown);
}

void UIRecordCounterController::ShowValue(int value) {
    _currentCounterValue = value;
    _text->SetText(std::to_string(value));
}

void UIRecordCounterController::ResetValues() {
    // The old tweens go first, or their callbacks would go on lowering the new count.
    _scaleTween.Kill();
    _fillAmountTween.Kill();
    Show(true);
    ShowValue(_counterValue);
    _cImage->SetFillAmount(0);
    TextRect()->SetLocalScale(0);
}

void UIRecordCounterController::StartCounter() {
    ResetValues();
    const Action announceStep(this, [this] {
        // From 3 the steps announced are 3, 2 and 1; at 0 there is none.
        if (_currentCounterValue > 0) OnCounterStepStarted.Raise();
    });
    _scaleTween = Tweens::Scale(TextRect(), 1, 1)
                      .SetEase(Ease::OutBack)
                      .SetLoops(_counterValue)
                      .OnLoop({this, [this] { ShowValue(_currentCounterValue - 1); }});
    _fillAmountTween = Tweens::Fill(_cImage, 1, 1)
                           .SetEase(Ease::Linear)
                           .SetLoops(_counterValue)
                           .OnStart(announceStep)
                           .OnLoop(announceStep)
                           .OnComplete({this, [this] {
                                            // Hidden before the event, so a handler that starts
                                            // the counter again keeps it visible.
                                            HideImage();
                                            OnCounterComplete.Raise();
                                        }});
}

}  // namespace dollhouse
