/*
 * Holds whether it is day in the game and tells listeners when that changes; the detector instead
 * reads the device's clock once, at its start.
 */
#include "game/daynight/day_night_controller.h"

#include "engine/assets/class.h"
#include "engine/device/date_time.h"

namespace dollhouse {

namespace {

constexpr int FirstHourOfDay = 8;
constexpr int LastHourOfDay = 18;

}  // namespace

void DayNightController::Describe(Class<DayNightController>& type) {
    type.Field("OnDayTimeChangeEvent", &DayNightController::OnDayTimeChangeEvent)
        .Operation("SwitchayState", &DayNightController::SwitchayState)
        .Operation("RemoveAllListeners", &DayNightController::RemoveAllListeners);
}

bool DayNightController::CheckDay() {
    const int hour = DateTime::Now().hour;
    // Both ends are included, and minutes don't count: 07:59 is night, 08:00 and 18:59 are day,
    // 19:00 is night.
    return hour >= FirstHourOfDay && hour <= LastHourOfDay;
}

void DayNightController::SwitchayState() {
    // Flipped before the event, so a listener that calls IsDay() gets the new value.
    _isDay = !_isDay;
    OnDayTimeChangeEvent.Raise(_isDay);
}

void DayNightController::Join(const Handler<bool>& listener) {
    // Removing first keeps a listener that joins twice from being called twice for each change.
    OnDayTimeChangeEvent.Remove(listener);
    OnDayTimeChangeEvent.Add(listener);
}

void DayNightDetector::Describe(Class<DayNightDetector>& type) {
    type.Field("_dayRoot", &DayNightDetector::_dayRoot).Field("_nightRoot", &DayNightDetector::_nightRoot);
}

void DayNightDetector::Start() {
    const bool day = IsDay();
    _dayRoot->SetActive(day);
    _nightRoot->SetActive(!day);
}

}  // namespace dollhouse
