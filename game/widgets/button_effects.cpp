/*
 * Gives buttons their scale animations, a delayed glow, a click sound and a switch for their
 * colliders. The components work independently, but the scale effects all drive the transform of
 * their own object. The bulb and punch effects kill every tween on that transform before starting,
 * while ButtonActivatorByScale kills only the one it stored.
 */
#include "game/widgets/button_effects.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace dollhouse {

void ButtonActivatorByScale::Describe(Class<ButtonActivatorByScale>& type) {
    type.Field("_duration", &ButtonActivatorByScale::_duration)
        .Operation("Show", &ButtonActivatorByScale::Show)
        .Operation("Hide", &ButtonActivatorByScale::Hide)
        .Operation("ShowImmediatly", &ButtonActivatorByScale::ShowImmediatly)
        .Operation("HideImmediatly", &ButtonActivatorByScale::HideImmediatly);
}

void ButtonActivatorByScale::Show() {
    // Switched on first so that the growth can be seen; OutBack overshoots the full size a little
    // before settling.
    GetObject()->SetActive(true);
    ScaleTo(1).SetEase(Ease::OutBack);
}

void ButtonActivatorByScale::Hide() {
    // The object stays active until the shrinking is over, since switching it off earlier would
    // hide the animation.
    ScaleTo(0).SetEase(Ease::InBack).OnComplete({this, &ButtonActivatorByScale::Deactivate});
}

void ButtonActivatorByScale::ShowImmediatly() {
    ScaleTo(1);
    GetObject()->SetActive(true);
}

void ButtonActivatorByScale::HideImmediatly() {
    ScaleTo(0);
    Deactivate();
}

// Ends the previous scaling so that two tweens never pull at the scale together when Show and Hide
// follow closely. The new tween is both stored and returned, which lets callers add an ease or a
// completion step to it.
Tween ButtonActivatorByScale::ScaleTo(float scale) {
    _scaleTween.Kill();
    return _scaleTween = Tweens::Scale(GetTransform(), scale, _duration);
}

void ButtonBulbTweener::Describe(Class<ButtonBulbTweener>& type) {
    type.Field("_targetScale", &ButtonBulbTweener::_targetScale)
        .Field("_duration", &ButtonBulbTweener::_duration)
        .Field("_animateAtStart", &ButtonBulbTweener::_animateAtStart)
        .Field("_easeType", &ButtonBulbTweener::_easeType)
        .Operation("Animate", &ButtonBulbTweener::Animate);
}

void ButtonBulbTweener::Awake() {
    if (_animateAtStart) Animate();
}

void ButtonBulbTweener::Animate() {
    // Without this, a second call would add another endless tween to the same scale. It also ends
    // a punch running on this object.
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), _targetScale, _duration).SetEase(_easeType).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void ButtonPunchTweener::Describe(Class<ButtonPunchTweener>& type) {
    type.Field("_targetScale", &ButtonPunchTweener::_targetScale)
        .Field("_duration", &ButtonPunchTweener::_duration)
        .Field("_vibrato", &ButtonPunchTweener::_vibrato)
        .Field("_elasticy", &ButtonPunchTweener::_elasticy)
        .Operation("Animate", &ButtonPunchTweener::Animate);
}

void ButtonPunchTweener::Animate() {
    // A press during a wobble is ignored, so punches do not pile up on a scale that is already
    // displaced.
    if (tw.IsActive()) return;
    // This also ends an endless swell from ButtonBulbTweener on the same object, which stays still
    // until its Animate is called again.
    Tweens::Kill(GetTransform());
    tw = Tweens::PunchScale(GetTransform(), Vec2(_targetScale), _duration, _vibrato, _elasticy);
}

void ButtonHightlight::Describe(Class<ButtonHightlight>& type) {
    type.Field("fadeImage", &ButtonHightlight::fadeImage)
        .Field("duration", &ButtonHightlight::duration)
        .Field("interval", &ButtonHightlight::interval);
}

void ButtonHightlight::StartHint() {
    // Set here rather than in Update, so a direct call before the interval is up also prevents the
    // timed start.
    _hinting = true;
    Tweens::Fade(fadeImage, 1, duration).SetLoops(Tween::Forever, LoopType::Yoyo);
}

// Counts real time from the first update. Nothing clears _hinting, so the timer starts the glow at
// most once.
void ButtonHightlight::Update() {
    currentDelay += Time::RealDelta();
    if (!_hinting && currentDelay >= interval) StartHint();
}

void ButtonSoundPlayer::Describe(Class<ButtonSoundPlayer>& type) {
    type.Field("_clip", &ButtonSoundPlayer::_clip)
        .Field("_source", &ButtonSoundPlayer::_source)
        .Operation("PlayShot", &ButtonSoundPlayer::PlayShot);
}

void ButtonSoundPlayer::PlayShot() {
    // Does nothing unless both the source and the clip are set.
    if (_source && _clip) _source->PlayOneShot(_clip);
}

void ButtonHandler::Describe(Class<ButtonHandler>& type) {
    type.Field("circleCollider2D", &ButtonHandler::circleCollider2D)
        .Operation("ActiveButton", &ButtonHandler::ActiveButton);
}

void ButtonHandler::ActiveButton(bool value) {
    // Entries are used without a check, so each one in the list must be set.
    for (Ref<Collider2D> collider : circleCollider2D) collider->SetEnabled(value);
}

}  // namespace dollhouse
