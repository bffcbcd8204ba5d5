/*
 * Drives two kinds of switch whose state is tied to a pair of sprite animations. The first changes
 * state when its new animation starts; if the opposite one is still running, it notes the wish in
 * _targetState, stops that animation and tries again once OnComplete arrives. The second starts an
 * animation first and changes state only when it completes. Both hook OnAnimationEnded to their
 * animators in Start, so a switch that has to wait depends on Start having run.
 */
#include "game/rooms/animated_switches.h"

#include "engine/assets/class.h"

namespace dollhouse {

void OnOffSwitchControllerWithAnimation::Describe(Class<OnOffSwitchControllerWithAnimation>& type) {
    type.Field("OnAnim", &OnOffSwitchControllerWithAnimation::OnAnim)
        .Field("OffAnim", &OnOffSwitchControllerWithAnimation::OffAnim)
        .Field("_targetState", &OnOffSwitchControllerWithAnimation::_targetState)
        .Field("_onAnimationCycle", &OnOffSwitchControllerWithAnimation::_onAnimationCycle)
        .Field("_offAnimationCycle", &OnOffSwitchControllerWithAnimation::_offAnimationCycle)
        .Field("_completeImmediatly", &OnOffSwitchControllerWithAnimation::_completeImmediatly);
}

void OnOffSwitchControllerWithAnimation::Start() {
    QvRoomConstructionSwitcher::Start();
    for (const auto& animator : {OnAnim, OffAnim}) {
        if (animator) animator->OnComplete.Add(this, &OnOffSwitchControllerWithAnimation::OnAnimationEnded);
    }
    // _targetState is a described field, so it may already hold a wish before any request is made;
    // it is entered here, after the hooks are in place.
    if (_targetState != InternalTargetState::None) Enter(_targetState == InternalTargetState::On);
}

void OnOffSwitchControllerWithAnimation::Request(bool on) {
    if (on != _isOn) return Enter(on);
    // The switch is already in the state asked for, so a wait for the opposite one is called off.
    // If it is on and waiting to go off, SetOn clears the wait, and the end of the animation then
    // changes nothing.
    if (_targetState == (on ? InternalTargetState::Off : InternalTargetState::On))
        _targetState = InternalTargetState::None;
}

void OnOffSwitchControllerWithAnimation::Enter(bool on) {
    if (const auto other = on ? OffAnim : OnAnim; other && other->InProcess()) {
        // Set before the stop, so that OnAnimationEnded finds it even if the stop raises
        // OnComplete at once. _isOn keeps its old value until the second pass through Enter.
        _targetState = on ? InternalTargetState::On : InternalTargetState::Off;
        return _completeImmediatly ? other->StopImmediatly() : other->Stop();
    }

    _isOn = on;
    _targetState = InternalTargetState::None;
    if (const auto animator = on ? OnAnim : OffAnim) {
        const bool cycled = on ? _onAnimationCycle : _offAnimationCycle;
        cycled ? animator->PlayForwardCycle() : animator->PlayForward();
    }
    // Raised even when this state has no animator.
    on ? OnEventTrigger() : OffEventTrigger();
}

void OnOffSwitchControllerWithAnimation::OnAnimationEnded(Ref<Object> animator, const EventArgs*) {
    // Acts only when the animation being left is the one that ended. SetOff then goes through
    // Request to Enter again, which this time finds nothing in its way.
    if (animator.Id() == OnAnim.Id() && _targetState == InternalTargetState::Off) {
        SetOff();
    } else if (animator.Id() == OffAnim.Id() && _targetState == InternalTargetState::On) {
        SetOn();
    }
}

void OpenCloseObjectControllerWithAnimation::Describe(Class<OpenCloseObjectControllerWithAnimation>& type) {
    type.Field("_openAnim", &OpenCloseObjectControllerWithAnimation::_openAnim)
        .Field("_closeAnim", &OpenCloseObjectControllerWithAnimation::_closeAnim)
        .Field("OpenEventStart", &OpenCloseObjectControllerWithAnimation::OpenEventStart)
        .Field("CloseEventStart", &OpenCloseObjectControllerWithAnimation::CloseEventStart)
        .Operation("SetOpen", &OpenCloseObjectControllerWithAnimation::SetOpen)
        .Operation("SetClose", &OpenCloseObjectControllerWithAnimation::SetClose);
}

void OpenCloseObjectControllerWithAnimation::Start() {
    QvRoomConstructionSwitcher::Start();
    // Both animators are required here, unlike in the switch above, where either may be absent.
    _openAnim->OnComplete.Add(this, &OpenCloseObjectControllerWithAnimation::OnAnimationEnded);
    _closeAnim->OnComplete.Add(this, &OpenCloseObjectControllerWithAnimation::OnAnimationEnded);
}

void OpenCloseObjectControllerWithAnimation::SetOn() {
    if (_isOn || IsSwinging()) return;
    _openAnim->PlayForward();
    OpenEventStart.Raise();
}

void OpenCloseObjectControllerWithAnimation::SetOff() {
    if (!_isOn || IsSwinging()) return;
    _closeAnim->PlayForward();
    CloseEventStart.Raise();
}

void OpenCloseObjectControllerWithAnimation::OnAnimationEnded(Ref<Object> animator, const EventArgs*) {
    // The animation that ended decides the state, so a door that has begun to open still counts as
    // shut until this runs.
    _isOn = animator.Id() == _openAnim.Id();
    _isOn ? OnEventTrigger() : OffEventTrigger();
}

}  // namespace dollhouse
