/*
 * Lights a lamp from two inputs: its own switch, kept in _isOn, and the state of a world switch,
 * read afresh through Power. SetOn, SetOff and FollowPower each weigh the two and leave the
 * pictures and the event to Shine.
 */
#include "game/rooms/lamp.h"

#include "engine/assets/class.h"
#include "world/fixtures/world_switches.h"

namespace dollhouse {

namespace {

// Differs from PowerOff on purpose of the checks below: a lamp with no storage to ask works by its
// own switch alone.
constexpr int NoSuchSwitch = -1;
constexpr int PowerOff = 0;
constexpr int PowerOn = 1;

}  // namespace

void PropsLampController::Describe(Class<PropsLampController>& type) {
    type.Field("_offRender", &PropsLampController::_offRender).Field("_onRender", &PropsLampController::_onRender);
}

void PropsLampController::Start() {
    QvRoomConstructionSwitcher::Start();
    if (const auto store = QvWorldSwitchersStorage::Instance()) {
        store->SubscribeToSwitcher(_worldSwitchController, {this, &PropsLampController::FollowPower});
    }
    if (Power() == PowerOff) Shine(false);
}

void PropsLampController::SetOn() {
    if (_isOn) return;
    // Kept even while the power is off, so that FollowPower can light the lamp when it returns.
    _isOn = true;
    if (Power() != PowerOff) Shine(true);
}

void PropsLampController::SetOff() {
    if (!_isOn) return;
    _isOn = false;
    Shine(false);
}

void PropsLampController::FollowPower() {
    if (Power() == PowerOff) Shine(false);
    if (Power() == PowerOn && _isOn) Shine(true);
}

int PropsLampController::Power() const {
    const auto store = QvWorldSwitchersStorage::Instance();
    return store ? store->GetSwitcherState(_worldSwitchController) : NoSuchSwitch;
}

void PropsLampController::Shine(bool lit) {
    if (_offRender) _offRender->SetActive(!lit);
    if (_onRender) _onRender->SetActive(lit);
    lit ? OnEventTrigger() : OffEventTrigger();
}

}  // namespace dollhouse
