/*
 * Decides what each kind of gesture makes of its fingers: Follow is called while they are down,
 * Lift after one has left. The kinds influence each other only through the flags of the shared
 * Touch: a long press or a pinch sets `held`, which rules out a tap and makes a drag count every
 * move. Both dragging kinds pass their steps through Report, whose values listeners read during
 * the event.
 */
#include "engine/input/gestures.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace dollhouse {
namespace {

constexpr float ScalePerWheelStep = 1.2f;
constexpr float ScrollPerWheelStep = 0.1f;
/// Fingers closer than this many pixels give a ratio that is mostly noise.
constexpr float NarrowestPinch = 20;

// In the order of enabling. The last one is the background, and disabling it hands the role back
// to the one before.
constinit RunLocal<std::vector<Ref<ScreenTransformGesture>>> backgrounds;

}  // namespace

void TapGesture::Describe(Class<TapGesture>& type) {
    type.Field("OnTapped", &TapGesture::OnTapped);
}

void TapGesture::Lift(const Touch& touch, bool cancelled) {
    if (!cancelled && !touch.moving && !touch.held) OnTapped.Raise(this);
}

void LongPressGesture::Describe(Class<LongPressGesture>& type) {
    type.Field("seconds", &LongPressGesture::_seconds).Field("OnLongPressed", &LongPressGesture::OnLongPressed);
}

void LongPressGesture::Follow() {
    Touch& touch = *Touches().front();
    // Measured in real time, so the game's time scale does not change how long a press takes.
    if (touch.moving || touch.held || Time::RealNow() - touch.downAt < _seconds) return;
    // Also keeps the event from being raised again in the next frame.
    touch.held = true;
    OnLongPressed.Raise(this);
}

void ReleaseGesture::Describe(Class<ReleaseGesture>& type) {
    type.Field("OnReleased", &ReleaseGesture::OnReleased);
}

void ReleaseGesture::Lift(const Touch&, bool) {
    // Of two fingers, the first to leave raises nothing. Cancelling makes no difference here.
    if (Touches().empty()) OnReleased.Raise(this);
}

void TransformGestureBase::Describe(Class<TransformGestureBase>& type) {
    type.Field("OnTransformed", &TransformGestureBase::OnTransformed);
}

void TransformGestureBase::Report(Vec2 step, float scale) {
    _deltaPosition = Vec3(step, 0);
    _deltaScale = scale;
    // A step of zero with a ratio of 1 is no news, so a resting finger raises nothing.
    if (HasTranslation() || HasScaling()) OnTransformed.Raise(this);
}

void TransformGesture::Follow() {
    const Touch& touch = *Touches().front();
    if (!touch.moving && !touch.held) return;
    if (const Ref<Camera> camera = Camera::Main()) {
        // Both points go through the camera as it stands now, so its own motion since the last
        // frame cancels out.
        Report(camera->ScreenToWorld(touch.position) - camera->ScreenToWorld(touch.previous), 1);
    }
}

Ref<ScreenTransformGesture> ScreenTransformGesture::Background() {
    return backgrounds->empty() ? nullptr : backgrounds->back();
}

void ScreenTransformGesture::OnEnable() {
    backgrounds->push_back(this);
}

void ScreenTransformGesture::OnDisable() {
    std::erase(*backgrounds, Ref<ScreenTransformGesture>(this));
}

void ScreenTransformGesture::TurnWheel(float steps) {
    _scrollAxis = steps * ScrollPerWheelStep;
    // Each step multiplies, so two steps give 1.44 and turning them back returns to the same size.
    Report({0, 0}, std::pow(ScalePerWheelStep, steps));
    _scrollAxis = 0;
}

// Uses the two oldest fingers at most; further ones have no effect until one of those leaves.
void ScreenTransformGesture::Follow() {
    Touch& first = *Touches()[0];
    if (FingerCount() == 1) {
        if (first.moving || first.held) Report(first.position - first.previous, 1);
        return;
    }
    Touch& second = *Touches()[1];
    if (!first.moving && !second.moving) return;
    // Neither finger can now end as a tap, and the one that stays goes on dragging without
    // crossing the wobble again.
    first.held = second.held = true;
    const float before = Distance(first.previous, second.previous);
    const float after = Distance(first.position, second.position);
    // The movement of the midpoint: one finger going 10 pixels right while the other rests gives
    // 5.
    const Vec2 step = (first.position - first.previous + second.position - second.previous) / 2.0f;
    // Fingers going from 100 to 150 pixels apart give 1.5. The limit also keeps `before` from
    // being a zero divisor.
    Report(step, std::min(before, after) < NarrowestPinch ? 1 : after / before);
}

}  // namespace dollhouse
