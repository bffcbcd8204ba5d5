/*
 * Runs a button that raises its click on the press itself and then locks until a timed fill
 * completes. OnPointerDown sets `_pressed`, which is both the lock and the signal for Update to
 * advance the fill. Update clears it when the fill reaches 1, and SetFill keeps the stored value
 * and both optional displays in step.
 */
#include "game/flow/button_click_loader.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"

namespace dollhouse {

// `_fill` and `_pressed` are left out because they are run-time state, which starts from the
// defaults in the class.
void ButtonClickLoader::Describe(Class<ButtonClickLoader>& type) {
    type.Field("_loadingImage", &ButtonClickLoader::_loadingImage)
        .Field("_loadingSlider", &ButtonClickLoader::_loadingSlider)
        .Field("_loadingBar", &ButtonClickLoader::_loadingBar)
        .Field("onTouchDown", &ButtonClickLoader::onTouchDown)
        .Field("onTouchUp", &ButtonClickLoader::onTouchUp)
        .Field("onClick", &ButtonClickLoader::onClick)
        .Field("_timeToClick", &ButtonClickLoader::_timeToClick);
}

void ButtonClickLoader::OnPointerDown(const PointerEventData&) {
    if (_pressed) return;
    onTouchDown.Raise();
    onClick.Raise();
    _pressed = true;
}

// This does not look at `_pressed`, so a release raises onTouchUp even when its press was ignored,
// and letting go early does not shorten the lock.
void ButtonClickLoader::OnPointerUp(const PointerEventData&) {
    onTouchUp.Raise();
    if (_loadingBar) _loadingBar->SetActive(false);
}

void ButtonClickLoader::Start() {
    SetFill(0);
    if (_loadingBar) _loadingBar->SetActive(false);
}

void ButtonClickLoader::Update() {
    if (!_pressed) return;
    // With `_timeToClick` at 10 and a frame of 0.5 seconds, each frame adds 0.05, so the lock
    // lasts about ten seconds.
    const float fill = _fill + Time::Delta() / _timeToClick;
    _pressed = fill < 1;
    // The frame that completes the fill puts it back to 0, so the displays empty at the moment the
    // button accepts presses again.
    SetFill(_pressed ? fill : 0);
}

void ButtonClickLoader::SetFill(float fill) {
    _fill = fill;
    if (_loadingImage) _loadingImage->SetFillAmount(fill);
    if (_loadingSlider) _loadingSlider->SetValue(fill);
}

}  // namespace dollhouse
