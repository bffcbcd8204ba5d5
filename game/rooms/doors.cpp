/*
 * Moves two kinds of door. The roller door follows a drag, each step being scaled, added to its
 * position and held within a rectangle. The sliding door runs a tween between two x positions; its
 * opening and closing methods all go through Slide, which sets the state and replaces any tween in
 * progress. They differ in which events they raise and when.
 */
#include "game/rooms/doors.h"

#include "engine/assets/class.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

void PropsRollerDoorController::Describe(Class<PropsRollerDoorController>& type) {
    type.Field("_minPos", &PropsRollerDoorController::_minPos)
        .Field("_maxPos", &PropsRollerDoorController::_maxPos)
        .Field("_offsetMpl", &PropsRollerDoorController::_offsetMpl)
        .Operation("ApplyPosition", &PropsRollerDoorController::ApplyPosition)
        .Operation("OnDoorMove", &PropsRollerDoorController::OnDoorMove);
}

void PropsRollerDoorController::ApplyPosition(Vec3 newPosition) {
    // With limits of 0 and 2, an x of 2.5 becomes 2 and one of -1 becomes 0.
    const float x = std::max(_minPos.x, std::min(newPosition.x, _maxPos.x));
    const float y = std::max(_minPos.y, std::min(newPosition.y, _maxPos.y));
    // The depth is read from the door itself, so the z of the position passed in has no effect.
    GetTransform()->SetLocalPosition({x, y, Position().z});
}

void PropsRollerDoorController::OnDoorMove(Ref<Object>, Vec3 offset) {
    ApplyPosition(Position() + offset * _offsetMpl);
}

// _isOn is among the fields, so a door may be set up as open; Start then slides it shut unless
// _openAtStart is set.
void SlidingDoorsController::Describe(Class<SlidingDoorsController>& type) {
    type.Field("_target", &SlidingDoorsController::_target)
        .Field("_xOpen", &SlidingDoorsController::_xOpen)
        .Field("_xClose", &SlidingDoorsController::_xClose)
        .Field("_duration", &SlidingDoorsController::_duration)
        .Field("_ease", &SlidingDoorsController::_ease)
        .Field("_openAtStart", &SlidingDoorsController::_openAtStart)
        .Field("_isOn", &SlidingDoorsController::_isOn)
        .Field("OpenEvent", &SlidingDoorsController::OpenEvent)
        .Field("CloseEvent", &SlidingDoorsController::CloseEvent)
        .Field("OpenSoundDoorEvent", &SlidingDoorsController::OpenSoundDoorEvent)
        .Field("CloseSoundDoorEvent", &SlidingDoorsController::CloseSoundDoorEvent)
        .Operation("OpenDoor", &SlidingDoorsController::OpenDoor)
        .Operation("CloseDoor", &SlidingDoorsController::CloseDoor)
        .Operation("Switch", &SlidingDoorsController::Switch)
        .Operation("OpenDoorWithoutEvent", &SlidingDoorsController::OpenDoorWithoutEvent)
        .Operation("CloseDoorWithoutEvent", &SlidingDoorsController::CloseDoorWithoutEvent)
        .Operation("OpenEventTrigger", &SlidingDoorsController::OpenEventTrigger)
        .Operation("CloseEventTrigger", &SlidingDoorsController::CloseEventTrigger);
}

void SlidingDoorsController::OpenDoor() {
    // Unlike CloseDoor this has no early return: calling it on an open door starts a new slide and
    // raises both events again.
    Slide(true);
    OpenEvent.Raise();
    OpenSoundDoorEvent.Raise();
}

void SlidingDoorsController::CloseDoor() {
    if (!_isOn) return;
    // CloseEvent waits for the end of the tween, while the sound event below is raised straight
    // away. Slide has already cleared _isOn, so a second call during the slide returns above.
    Slide(false).OnComplete({this, &SlidingDoorsController::CloseEventTrigger});
    CloseSoundDoorEvent.Raise();
}

void SlidingDoorsController::Switch() {
    Log::Error("Close");
    // _isOn tells where the door is heading, not where it is, so a call in mid-slide turns it
    // round.
    _isOn ? CloseDoor() : OpenDoor();
}

void SlidingDoorsController::CloseDoorWithoutEvent() {
    Log::Error("Close");
    Slide(false);
}

Tween SlidingDoorsController::Slide(bool open) {
    _isOn = open;
    // Without this an earlier slide would go on pulling the same x towards the other end.
    Tweens::Kill(_target);
    // The tween is returned so that a caller can attach its own step for the end of the slide.
    return Tweens::LocalMoveX(_target, open ? _xOpen : _xClose, _duration).SetEase(_ease);
}

}  // namespace dollhouse
