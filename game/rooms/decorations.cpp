/*
 * Moves the small ornaments of a room. The balloons and the pendulum start one endless tween in
 * Start and need no further work, while the clock hands and the cooler are brought up to date
 * every frame. The scooter's wheels move only when UpdateWheels is called with the distance of a
 * drag.
 */
#include "game/rooms/decorations.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/device/date_time.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

namespace {

void SwingForever(const Tween& tween, Ease ease) {
    // Yoyo runs each pass back the way it came, so the motion has no jump between loops.
    tween.SetEase(ease).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace

void ScooterWhellController::Describe(Class<ScooterWhellController>& type) {
    type.Field("_rightWheel", &ScooterWhellController::_rightWheel)
        .Field("_leftWheel", &ScooterWhellController::_leftWheel)
        .Field("_groundLevel", &ScooterWhellController::_groundLevel)
        .Field("_wheelSpeed", &ScooterWhellController::_wheelSpeed)
        .Operation("UpdateWheels", &ScooterWhellController::UpdateWheels);
}

void ScooterWhellController::UpdateWheels(Ref<Object>, Vec3 deltaPosition) {
    if (!GroundLevel()) return;
    for (const auto& wheel : {_rightWheel, _leftWheel}) {
        // Moving right must roll the wheels clockwise, and Spin counts anticlockwise, hence the
        // minus: 2 units to the right at a _wheelSpeed of 30 turn them by -60 degrees.
        if (wheel) Spin(wheel, -deltaPosition.x * _wheelSpeed);
    }
}

void VekBaloonHorizontalBalancer::Describe(Class<VekBaloonHorizontalBalancer>& type) {
    type.Field("_time", &VekBaloonHorizontalBalancer::_time).Field("_angle", &VekBaloonHorizontalBalancer::_angle);
}

void VekBaloonHorizontalBalancer::Start() {
    // The swing runs between the starting rotation and that plus _angle, so it leans to one side
    // of the start and is not centred on it.
    SwingForever(Tweens::LocalRotate(GetTransform(), GetTransform()->LocalRotation() + _angle, _time), Ease::InOutQuad);
}

void VekBaloonVerticalBouncer::Describe(Class<VekBaloonVerticalBouncer>& type) {
    type.Field("_time", &VekBaloonVerticalBouncer::_time).Field("_offset", &VekBaloonVerticalBouncer::_offset);
}

void VekBaloonVerticalBouncer::Start() {
    SwingForever(Tweens::LocalMoveY(GetTransform(), GetTransform()->LocalPosition().y + _offset, _time),
                 Ease::InOutQuad);
}

void VekSpriteRotator::Describe(Class<VekSpriteRotator>& type) {
    type.Field("_rotationSpeed", &VekSpriteRotator::_rotationSpeed);
}

void ClockTicker::Describe(Class<ClockTicker>& type) {
    type.Field("_clockTickerObject", &ClockTicker::_clockTickerObject)
        .Field("_tickAngle", &ClockTicker::_tickAngle)
        .Field("_tickerInterval", &ClockTicker::_tickerInterval);
}

void ClockTicker::Start() {
    // Starting at the far end makes the swing even about zero: with the defaults it goes from -15
    // to 15 degrees in one second, then back.
    _clockTickerObject->SetLocalRotation(-_tickAngle);
    SwingForever(Tweens::LocalRotate(_clockTickerObject, _tickAngle, _tickerInterval), Ease::InOutCubic);
}

void SystemClockArrows::Describe(Class<SystemClockArrows>& type) {
    type.Field("_hourArrow", &SystemClockArrows::_hourArrow).Field("_minuteArrow", &SystemClockArrows::_minuteArrow);
}

void SystemClockArrows::Update() {
    const DateTime now = DateTime::Now();
    const float ofHour = std::fmod(now.minute + now.second / 60.0f, 60.0f) / 60;
    // The hour hand takes in the part of the hour gone by, so it creeps between the numbers. At
    // 15:30 ofHour is 0.5 and ofHalfDay is 3.5 / 12, which puts the minute hand at -180 degrees
    // and the hour hand at -105.
    const float ofHalfDay = (now.hour % 12 + ofHour) / 12;
    _minuteArrow->SetLocalRotation(-360 * ofHour);
    _hourArrow->SetLocalRotation(-360 * ofHalfDay);
}

void QvCoolerController::Describe(Class<QvCoolerController>& type) {
    type.Field("_pushWaterDuration", &QvCoolerController::_pushWaterDuration)
        .Field("_waterObject", &QvCoolerController::_waterObject)
        .Operation("PushWater", &QvCoolerController::PushWater);
}

void QvCoolerController::Update() {
    // The counter holds the time poured so far. Start sets it to the full duration, so the cooler
    // begins dry; PushWater sets it to 0, so a push during pouring starts the full time again.
    const bool pouring = _currentWaterDuration < _pushWaterDuration;
    if (pouring) _currentWaterDuration += Time::Delta();
    if (_waterObject) _waterObject->SetActive(pouring);
}

}  // namespace dollhouse
