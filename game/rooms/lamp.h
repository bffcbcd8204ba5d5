#pragma once

#include "world/fixtures/room_constructions.h"

namespace dollhouse {

/// A lamp on the mains: it shines while its own switch is on and its world switch, if it has one, is not 0.
class PropsLampController : public QvRoomConstructionSwitcher {
public:
    static void Describe(Class<PropsLampController>& type);

    void SetOn() override;
    void SetOff() override;

private:
    void Start() override;
    void FollowPower();
    int Power() const;
    /// Changes the picture and raises the event, but leaves the lamp's own switch as it is.
    void Shine(bool lit);

    Ref<SceneObject> _offRender;
    Ref<SceneObject> _onRender;
};

}  // namespace dollhouse
