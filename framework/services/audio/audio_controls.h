#pragma once

#include "framework/core/ui/click_handlers.h"

namespace dollhouse {

/// A switch of the settings; on means that the thing is silenced. Only the main sound and vibration are stored.
class AudioToggle final : public ToggleButton {
public:
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };
    friend EnumNames<Toggles> NamesOf(Toggles);

    static void Describe(Class<AudioToggle>& type);

protected:
    void Awake() override;
    void OnEnable() override { SetValues(); }
    void OnValueChanged(bool on) override;

private:
    void SetValues();
    bool IsSilenced() const;

    Toggles ToggleType = Toggles::MusicDeprecated;
    /// False while the component itself writes the toggle.
    bool active = false;
};

/// Clicks and buzzes when its object is tapped, also during the pause.
class ButtonClickSound final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace dollhouse
