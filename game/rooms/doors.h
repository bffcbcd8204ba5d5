#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "world/fixtures/room_constructions.h"

namespace dollhouse {

/// A door that is dragged open and stays where it is left.
class PropsRollerDoorController : public QvRoomConstructionPositioner {
public:
    static void Describe(Class<PropsRollerDoorController>& type);

    /// Local to the door's parent.
    Vec3 Position() const override { return GetTransform()->LocalPosition(); }
    void SetPosition(Vec3 position) override { ApplyPosition(position); }
    /// Keeps the door within its limits, and at its depth.
    void ApplyPosition(Vec3 newPosition);
    void OnDoorMove(Ref<Object> sender, Vec3 offset);

private:
    Vec2 _minPos{0, 0};
    Vec2 _maxPos{0, 0};
    float _offsetMpl = 1;
};

/// One leaf of a door that slides sideways.
class SlidingDoorsController : public Component {
public:
    static void Describe(Class<SlidingDoorsController>& type);

    void OpenDoor();
    /// Does nothing when the door is shut or shutting.
    void CloseDoor();
    void Switch();
    void OpenDoorWithoutEvent() { Slide(true); }
    void CloseDoorWithoutEvent();
    void OpenEventTrigger() { OpenEvent.Raise(); }
    void CloseEventTrigger() { CloseEvent.Raise(); }

    /// As the door starts to open.
    Event<> OpenEvent;
    /// When the door has shut.
    Event<> CloseEvent;
    /// These two come as the door starts to move.
    Event<> OpenSoundDoorEvent;
    Event<> CloseSoundDoorEvent;

private:
    void Start() override { _openAtStart ? OpenDoor() : CloseDoor(); }
    Tween Slide(bool open);

    Ref<Transform> _target;
    float _xOpen = 0;
    float _xClose = 0;
    float _duration = 0;
    Ease _ease = Ease::OutQuad;
    bool _openAtStart = false;
    bool _isOn = false;
};

}  // namespace dollhouse
