/*
 * Plays the outdoor sound that fits the time of day, when switched on and at each change the
 * controller announces.
 */
#include "game/daynight/outside_sound.h"

#include "engine/assets/class.h"
#include "game/daynight/day_night_controller.h"

namespace dollhouse {

void DayNightOutsideSound::Describe(Class<DayNightOutsideSound>& type) {
    type.Field("_aSource", &DayNightOutsideSound::_aSource)
        .Field("_dayClip", &DayNightOutsideSound::_dayClip)
        .Field("_nightClip", &DayNightOutsideSound::_nightClip)
        .Operation("SetOn", &DayNightOutsideSound::SetOn)
        .Operation("SetOff", &DayNightOutsideSound::SetOff);
}

void DayNightOutsideSound::Start() {
    // Joins without playing, which is why the scene starts silent. SetOff() doesn't leave the
    // event, so the next change of day brings the sound back.
    DayNightController::Instance()->Join({this, &DayNightOutsideSound::Play});
}

void DayNightOutsideSound::SetOn() {
    if (const Ref<DayNightController> controller = DayNightController::Instance()) Play(controller->IsDay());
}

void DayNightOutsideSound::Play(bool day) {
    // The clip is set first, so that Play() starts the new one.
    _aSource->SetClip(day ? _dayClip : _nightClip);
    _aSource->Play();
}

}  // namespace dollhouse
