/*
 * Switches toggles on and off and keeps those that share a group exclusive. A toggle is in its
 * group's list only while enabled, joining in OnEnable and leaving in OnDisable, and all changes
 * of state after loading go through Set.
 */
#include "engine/ui/toggle.h"

#include "engine/assets/class.h"

namespace dollhouse {

void ToggleGroup::Describe(Class<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : *found;
}

void Toggle::Describe(Class<Toggle>& type) {
    type.Field("isOn", &Toggle::_isOn)
        .Field("checkmark", &Toggle::_checkmark)
        .Field("group", &Toggle::_group)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetCheckmark(Ref<Graphic> checkmark) {
    _checkmark = checkmark;
    if (_checkmark) _checkmark->SetEnabled(_isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Leaves while `_group` still names the old group.
    Leave();
    _group = group;
    // A toggle that is not enabled only remembers the group, and OnEnable joins it later.
    if (GetObject() && IsActiveAndEnabled()) Join();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetOn(!_isOn);
}

void Toggle::OnEnable() {
    SetCheckmark(_checkmark);
    Join();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    Leave();
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    if (!on && _group && !_group->_allowSwitchOff) {
        const auto& toggles = _group->_toggles;
        const auto isOn = [](const Ref<Toggle>& toggle) { return toggle->_isOn; };
        // Refuses to switch off the last one. When B comes on while A is on, the count is 2, so A
        // may still go off.
        if (std::ranges::count_if(toggles, isOn) == 1 && _group->ActiveToggle() == this) return;
    }
    // Stored before the others are switched off, since their check counts this toggle as on.
    _isOn = on;
    SetCheckmark(_checkmark);
    if (on && _group && std::ranges::count(_group->_toggles, Ref<Toggle>(this)) > 0) SwitchOthersOff(notify);
    if (notify) OnValueChanged.Raise(on);
}

void Toggle::Join() {
    if (!_group) return;
    Leave();
    _group->_toggles.push_back(this);
    if (_isOn) SwitchOthersOff(true);
}

void Toggle::Leave() {
    if (_group) std::erase(_group->_toggles, Ref<Toggle>(this));
}

void Toggle::SwitchOthersOff(bool notify) {
    // A copy, because handlers of the change event may join or leave the group during the loop.
    const std::vector<Ref<Toggle>> toggles = _group->_toggles;
    for (const Ref<Toggle>& other : toggles) {
        if (other && other != this) other->Set(false, notify);
    }
}

}  // namespace dollhouse
