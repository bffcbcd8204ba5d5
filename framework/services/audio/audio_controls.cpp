/*
 * Links a settings switch and a tap sound to the audio controller and to vibration. The switch
 * reads the state of whatever its ToggleType selects on enabling, and writes the user's changes
 * back to the same place. The active flag keeps these two directions apart, and GroupOf maps the
 * group types to their containers.
 */
#include "framework/services/audio/audio_controls.h"

#include "engine/assets/class.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/native/vibration.h"

namespace dollhouse {
namespace {

using Toggles = AudioToggle::Toggles;

AudioStreamContainer* GroupOf(Toggles type) {
    if (type == Toggles::FX) return AudioControllerBase::GetGroup(AudioGroupSettings::FX);
    if (type == Toggles::Music) return AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC);
    return type == Toggles::Voice ? AudioControllerBase::GetGroup(AudioGroupSettings::VOICE) : nullptr;
}

}  // namespace

EnumNames<Toggles> NamesOf(Toggles) {
    using enum AudioToggle::Toggles;
    return {{"MusicDeprecated", MusicDeprecated},
            {"Sounds", Sounds},
            {"Vibro", Vibro},
            {"FX", FX},
            {"Music", Music},
            {"Voice", Voice}};
}

void AudioToggle::Describe(Class<AudioToggle>& type) {
    type.Field("ToggleType", &AudioToggle::ToggleType);
}

void AudioToggle::Awake() {
    if (ToggleType == Toggles::MusicDeprecated ||
        (ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Device::GetPlatform()))) {
        return GetObject()->SetActive(false);
    }
    ToggleButton::Awake();
}

void AudioToggle::SetValues() {
    if (!toggle) return;
    // Should SetToggle report through OnValueChanged, that call returns early, so merely showing a
    // state neither mutes nor saves anything.
    active = false;
    SetToggle(IsSilenced());
    active = true;
}

bool AudioToggle::IsSilenced() const {
    if (ToggleType == Toggles::Sounds) return AudioControllerBase::IsMuted();
    if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
    const AudioStreamContainer* group = GroupOf(ToggleType);
    // A type without a group shows as not silenced.
    return group && group->IsMuted();
}

void AudioToggle::OnValueChanged(bool on) {
    if (!active) return;
    if (ToggleType == Toggles::Sounds) AudioControllerBase::Mute(on, true);
    // Inverted, because the switch is on when vibration is off.
    if (ToggleType == Toggles::Vibro) Vibration::SetEnabled(!on, true);
    // GroupOf gives null for Sounds and Vibro, so their changes end above.
    if (AudioStreamContainer* group = GroupOf(ToggleType)) group->Mute(on, false);
}

void ButtonClickSound::OnPointerClick(const PointerEventData&) {
    constexpr int BuzzMilliseconds = 20;
    AudioControllerBase::Play(AudioControllerBase::Names{VyrSettings::settings().click_btn_sound})
        .IgnorePause(true)
        .Start();
    Vibration::Vibrate(BuzzMilliseconds);
}

}  // namespace dollhouse
