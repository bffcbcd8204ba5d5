#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace dollhouse {

class Toggle;

/// Keeps at most one of its enabled toggles on.
class ToggleGroup final : public Component {
public:
    static void Describe(Class<ToggleGroup>& type);

    /// The toggle that is on, if any.
    Ref<Toggle> ActiveToggle() const;
    /// Whether the one that is on may be switched off, leaving none.
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

/// A control that a tap switches on and off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Class<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    /// A graphic that shows only while the toggle is on.
    void SetCheckmark(Ref<Graphic> checkmark);
    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEventData& event) override;

    Event<bool> OnValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void Join();
    void Leave();
    void SwitchOthersOff(bool notify);

    bool _isOn = false;
    Ref<Graphic> _checkmark;
    Ref<ToggleGroup> _group;
};

}  // namespace dollhouse
