/*
 * Fades a set of images in or out over time and reports progress through events. Begin picks the
 * direction and the starting alpha, and Update moves the alpha towards its end on each frame until
 * it arrives. `_fadeStart` marks a running fade, and `_covering` selects the duration, the end
 * value and the completion event.
 */
#include "game/flow/fading_scene.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"

namespace dollhouse {

void FadingScene::Describe(Class<FadingScene>& type) {
    type.Field("_spriteObjects", &FadingScene::_spriteObjects)
        .Field("_durationIn", &FadingScene::_durationIn)
        .Field("_durationOut", &FadingScene::_durationOut)
        .Field("_invertedFadeValue", &FadingScene::_invertedFadeValue)
        .Field("FadeInComplete", &FadingScene::FadeInComplete)
        .Field("FadeOutComplete", &FadingScene::FadeOutComplete)
        .Field("OnFadeValueChange", &FadingScene::OnFadeValueChange)
        .Operation("FadeIn", &FadingScene::FadeIn)
        .Operation("FadeOut", &FadingScene::FadeOut);
}

void FadingScene::Begin(bool covering) {
    // A repeated call in the running direction is ignored, so it does not restart the fade. A call
    // in the other direction starts that fade from its own beginning, not from the current alpha.
    if (_fadeStart && _covering == covering) return;
    _fadeStart = true;
    _covering = covering;
    // Uncovering starts above full opacity to get its hold. With `_durationIn` at 2 the alpha
    // falls by 0.5 a second, so it spends one second going from 1.5 to 1, drawn as 1, and two more
    // reaching 0.
    _currentAlpha = covering ? 0 : 1.5f;
    // The images catch taps from the moment covering begins, and let them through as soon as
    // uncovering begins, even during the hold.
    for (Ref<Image> image : _spriteObjects) image->SetRaycastTarget(covering);
}

void FadingScene::Update() {
    if (!_fadeStart) return;
    const float end = _covering ? 1 : 0;
    const float duration = _covering ? _durationOut : _durationIn;
    // A duration of zero or less jumps straight to the end, which also avoids dividing by zero.
    // MoveTowards does not overshoot, so the exact comparison with `end` below is reached.
    _currentAlpha = duration > 0 ? MoveTowards(_currentAlpha, end, Time::Delta() / duration) : end;
    for (Ref<Image> image : _spriteObjects) image->SetAlpha(Clamp01(_currentAlpha));
    if (_currentAlpha == end) {
        // Cleared before the event is raised, so that a handler can start the next fade in either
        // direction.
        _fadeStart = false;
        (_covering ? FadeOutComplete : FadeInComplete).Raise();
    }
    OnFadeValueChange.Raise(_invertedFadeValue ? Clamp01(1 - _currentAlpha) : _currentAlpha);
}

}  // namespace dollhouse
