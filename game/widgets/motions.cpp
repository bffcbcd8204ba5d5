/*
 * Small components that change an object over time. Shake and UniFader work frame by frame in
 * Update, the first by setting a random offset, the second by stepping a value and raising events.
 * SimpleSceneObjectTweener instead hands its list to the tween engine when Animate is called.
 * FPSSetter acts once, on waking, and TransformGizmos merely describes its fields.
 */
#include "game/widgets/motions.h"

#include "engine/assets/class.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

namespace UI {

void Shake::Describe(Class<Shake>& type) {
    type.Field("shakeAmount", &Shake::shakeAmount);
}

void Shake::Start() {
    // Offsets are measured from this fixed point and not from the current place, so the trembling
    // cannot drift away.
    startingPosition = Vec2(GetTransform()->LocalPosition());
}

void Shake::Update() {
    const float angle = Random::Range(0.0f, 2 * Pi);
    // The square root spreads the points evenly over the disc; a plain random radius would crowd
    // them at the centre. A draw of 0.25 gives half of shakeAmount.
    Displace(shakeAmount * std::sqrt(Random::Value()) * Vec2(std::cos(angle), std::sin(angle)));
}

void Shake::Displace(Vec2 offset) {
    // The place is empty until Start has run, so being disabled before that moves nothing. The
    // local z becomes 0.
    if (startingPosition) GetTransform()->SetLocalPosition({*startingPosition + offset, 0});
}

}  // namespace UI

void TransformGizmos::Describe(Class<TransformGizmos>& type) {
    type.Field("_gizmoColor", &TransformGizmos::_gizmoColor).Field("_gizmosSize", &TransformGizmos::_gizmosSize);
}

void UniFader::Describe(Class<UniFader>& type) {
    type.Field("_currentValue", &UniFader::_currentValue)
        .Field("_fadeSpeed", &UniFader::_fadeSpeed)
        .Field("_targetValue", &UniFader::_targetValue)
        .Field("OnValueChange", &UniFader::OnValueChange)
        .Field("OnFadeComplete", &UniFader::OnFadeComplete)
        .Operation("SetFadeTarget", &UniFader::SetFadeTarget);
}

void UniFader::Update() {
    // A value at rest raises no events, so OnFadeComplete comes once for each arrival and not
    // every frame.
    if (_currentValue == _targetValue) return;
    // The step is speed times frame time: from 0.2 towards 1 at speed 2, a frame of 0.1 s gives
    // 0.4. The last step lands exactly on the target, which the equality tests rely on.
    _currentValue = Clamp01(MoveTowards(_currentValue, _targetValue, Time::Delta() * _fadeSpeed));
    OnValueChange.Raise(_currentValue);
    // Compared after the listeners have run: if one of them set a new target, the fade goes on and
    // is not reported complete.
    if (_currentValue == _targetValue) OnFadeComplete.Raise();
}

EnumNames<SimpleSceneObjectTweener::TransformtaionType> NamesOf(SimpleSceneObjectTweener::TransformtaionType) {
    using enum SimpleSceneObjectTweener::TransformtaionType;
    return {{"None", None}, {"Position", Position}, {"Rotation", Rotation}, {"Scale", Scale}};
}

void SimpleSceneObjectTweener::TweenTransformator::Describe(Class<TweenTransformator>& type) {
    type.Field("Transformtaion", &TweenTransformator::Transformtaion)
        .Field("Target", &TweenTransformator::Target)
        .Field("Duration", &TweenTransformator::Duration)
        .Field("EaseType", &TweenTransformator::EaseType);
}

void SimpleSceneObjectTweener::Describe(Class<SimpleSceneObjectTweener>& type) {
    type.Field("_trans", &SimpleSceneObjectTweener::_trans)
        .Field("_transformators", &SimpleSceneObjectTweener::_transformators)
        .Operation("Animate", &SimpleSceneObjectTweener::Animate);
}

void SimpleSceneObjectTweener::Animate() {
    if (!_trans) _trans = GetTransform();
    // Killing comes before the loop: it ends what an earlier Animate left running, while the
    // tweens started below run side by side.
    Tweens::Kill(_trans);
    for (const auto& [kind, target, seconds, ease] : _transformators) {
        switch (kind) {
            case TransformtaionType::Position:
                Tweens::LocalMove(_trans, target, seconds).SetEase(ease);
                break;
            case TransformtaionType::Rotation:
                Tweens::LocalRotate(_trans, target.z, seconds).SetEase(ease);
                break;
            case TransformtaionType::Scale:
                Tweens::Scale(_trans, Vec2(target), seconds).SetEase(ease);
                break;
            case TransformtaionType::None:
                break;
        }
    }
}

void FPSSetter::Awake() {
    Application::SetTargetFrameRate(60);
    Device::KeepScreenAwake(true);
}

}  // namespace dollhouse
