/*
 * Gives each household appliance its own visible effect on top of the shared on and off switch.
 * Most overrides change the effect and then call the base class, and many return early when the
 * state is already the one asked for. The fan and the shaking object also work in Update: a switch
 * only sets what they aim for, and the frames that follow do the moving.
 */
#include "game/rooms/appliances.h"

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/rooms/decorations.h"

namespace dollhouse {

void FanController::Describe(Class<FanController>& type) {
    type.Field("_fanPropeller", &FanController::_fanPropeller)
        .Field("_fanSpeed", &FanController::_fanSpeed)
        .Field("_spinDuration", &FanController::_spinDuration)
        .Field("_targetSpeed", &FanController::_targetSpeed)
        .Field("_currentSpeed", &FanController::_currentSpeed);
}

void FanController::SetOn() {
    if (IsOn()) return;
    // Only the goal changes here; Update brings the real speed towards it, and goes on turning the
    // propeller after SetOff while it slows down.
    _targetSpeed = _fanSpeed;
    QvRoomConstructionSwitcher::SetOn();
}

void FanController::SetOff() {
    if (!IsOn()) return;
    _targetSpeed = 0;
    QvRoomConstructionSwitcher::SetOff();
}

void FanController::Update() {
    if (!_fanPropeller) return;
    // Moves by a share of the gap that is left, so the change is quick at first and then ever
    // gentler. With a gap of 5, a _spinDuration of 5 and a frame of 0.1 seconds, the first step is
    // 0.02 of the gap, or 0.1. _spinDuration must not be 0, as it divides.
    if (_currentSpeed != _targetSpeed) _currentSpeed = Lerp(_currentSpeed, _targetSpeed, Time::Delta() / _spinDuration);
    // Spin turns anticlockwise for positive degrees, hence the minus.
    Spin(_fanPropeller, -_currentSpeed);
}

void HobControllerSwitcher::Describe(Class<HobControllerSwitcher>& type) {
    type.Field("_offRender", &HobControllerSwitcher::_offRender).Field("_onRender", &HobControllerSwitcher::_onRender);
}

void HobControllerSwitcher::SetOn() {
    if (IsOn()) return;
    Show(true);
    QvRoomConstructionSwitcher::SetOn();
}

void HobControllerSwitcher::SetOff() {
    if (!IsOn()) return;
    Show(false);
    QvRoomConstructionSwitcher::SetOff();
}

void HobControllerSwitcher::Show(bool on) {
    // The two pictures are always set to opposite states, and either may be missing.
    if (_offRender) _offRender->SetActive(!on);
    if (_onRender) _onRender->SetActive(on);
}

void WaterTapController::Describe(Class<WaterTapController>& type) {
    type.Field("_waterObject", &WaterTapController::_waterObject);
}

void WaterTapController::SetOn() {
    if (IsOn()) return;
    // The field holds a transform, so the object that can be hidden is reached through it. It has
    // to be set, as there is no check.
    _waterObject->GetObject()->SetActive(true);
    QvRoomConstructionSwitcher::SetOn();
}

void WaterTapController::SetOff() {
    if (!IsOn()) return;
    _waterObject->GetObject()->SetActive(false);
    QvRoomConstructionSwitcher::SetOff();
}

void ShowerParticlesController::Describe(Class<ShowerParticlesController>& type) {
    type.Field("_particles", &ShowerParticlesController::_particles);
}

void ShowerParticlesController::SetOn() {
    // There is no early return here, so a repeated SetOn calls Play again.
    QvRoomConstructionSwitcher::SetOn();
    _particles->Play();
}

void ShowerParticlesController::SetOff() {
    QvRoomConstructionSwitcher::SetOff();
    _particles->Stop();
}

void TubeSwitcherController::Describe(Class<TubeSwitcherController>& type) {
    type.Field("_switcher", &TubeSwitcherController::_switcher)
        .Field("_rotateAngle", &TubeSwitcherController::_rotateAngle)
        .Field("_duration", &TubeSwitcherController::_duration);
}

void TubeSwitcherController::SetOn() {
    if (IsOn()) return;
    TurnTo(_rotateAngle);
    QvRoomConstructionSwitcher::SetOn();
}

void TubeSwitcherController::SetOff() {
    if (!IsOn()) return;
    TurnTo(0);
    QvRoomConstructionSwitcher::SetOff();
}

void TubeSwitcherController::TurnTo(float degrees) {
    // Ends a turn still under way, so that two tweens do not pull the handle to different angles
    // when it is switched quickly.
    Tweens::Kill(_switcher);
    Tweens::Rotate(_switcher, degrees, _duration).SetEase(Ease::InQuad);
}

void ObjectShakeControllerSwitcher::Describe(Class<ObjectShakeControllerSwitcher>& type) {
    type.Field("_target", &ObjectShakeControllerSwitcher::_target)
        .Field("_shakeStrenght", &ObjectShakeControllerSwitcher::_shakeStrenght);
}

void ObjectShakeControllerSwitcher::Start() {
    QvRoomConstructionSwitcher::Start();
    // The resting place is read once, before any shaking. Update adds each offset to it and not to
    // the current position, so the object cannot wander off.
    _localPosition = _target->LocalPosition();
}

void ObjectShakeControllerSwitcher::Update() {
    if (!IsOn()) return;
    // With a strength of 0.1, x and y each stay within 0.1 of the resting place, and the depth is
    // unchanged.
    const float x = Random::Range(-_shakeStrenght, _shakeStrenght);
    const float y = Random::Range(-_shakeStrenght, _shakeStrenght);
    _target->SetLocalPosition(_localPosition + Vec3(x, y, 0));
}

void BaloonClapController::Describe(Class<BaloonClapController>& type) {
    type.Field("_target", &BaloonClapController::_target);
}

void BaloonClapController::SetOff() {
    QvRoomConstructionSwitcher::SetOff();
    // Only SetOff is overridden, so nothing in this class makes the target active again.
    _target->SetActive(false);
}

}  // namespace dollhouse
