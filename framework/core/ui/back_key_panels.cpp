/*
 * Ties a dialogue to the game's pause state and to the Escape key. PausePanel does not open itself
 * on a key press: the key toggles PauseManager, whose event comes back through OnPause and shows
 * or hides the panel, so other ways of pausing have the same effect. QuitMenu uses the same key to
 * open or dismiss a question. Both subscribe in OnEnable and unsubscribe in OnDisable.
 */
#include "framework/core/ui/back_key_panels.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "framework/core/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "framework/core/ui/key_listener.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/localization/localization_manager.h"

namespace dollhouse {

void PausePanel::Describe(Class<PausePanel>& type) {
    type.Field("show_on_esc", &PausePanel::show_on_esc)
        .Field("ignore_application_pause", &PausePanel::ignore_application_pause)
        .Operation("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    // The device's own setting is read once, before the first change made here, since a later
    // reading would return what this method set. If it was already true, the setting is left
    // alone; if false, it turns true on opening and false again on closing.
    if (!_awakeByDefault) _awakeByDefault = Device::KeepsScreenAwake();
    if (!*_awakeByDefault) Device::KeepScreenAwake(param);
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // Takes over the current state by hand, because a pause that began before the subscription
    // below raises no event here.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause().Add(this, &PausePanel::OnPause);
    if (show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::OnKey});
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    // Unsubscribing comes before the pause is lifted, so that SetPause does not call OnPause on a
    // panel that is being disabled.
    PauseManager::OnPause().Remove(this, &PausePanel::OnPause);
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    KeyListener::OnKeyPressed().Remove({this, &PausePanel::OnKey});
}

void PausePanel::OnApplicationPause(bool paused) {
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() {
    PauseManager::SetPause(false);
}

void PausePanel::OnPause(bool pause) {
    if (AdsInterop::isFullscreenAdVisible()) return;
    // Opened and closed in frame 120, the panel closes without a tween; closed in frame 121, it
    // shrinks as usual.
    if (pause) _openedInFrame = Time::FrameCount();
    // No frame passes in the background. Shrinking after one, the panel would flash and swallow the first touch.
    ShowPannel(pause, pause || _openedInFrame != Time::FrameCount());
}

void PausePanel::OnKey(Key key) {
    if (key == Key::Escape) PauseManager::TogglePause();
}

void QuitMenu::Describe(Class<QuitMenu>& type) {
    type.Field("localizationKey", &QuitMenu::localizationKey)
        .Field("defaultMessage", &QuitMenu::defaultMessage)
        .Operation("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue)
        .Operation("HideDialogue", &QuitMenu::HideDialogue);
}

void QuitMenu::ShowQuitDialogue() {
    if (panel) return panel->HideMessage();
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true);
    panel->OnAccept(&Application::Quit, false)->OnCancel()->OnFadeClick();
}

void QuitMenu::HideDialogue() {
    // The reference is cleared before hiding, so a second call finds nothing to hide.
    if (const auto open = std::exchange(panel, nullptr)) open->HideMessage();
}

void QuitMenu::OnEnable() {
    KeyListener::AddKey(Key::Escape, {this, &QuitMenu::OnKey});
}

void QuitMenu::OnDisable() {
    KeyListener::OnKeyPressed().Remove({this, &QuitMenu::OnKey});
}

void QuitMenu::OnKey(Key key) {
    if (key == Key::Escape) ShowQuitDialogue();
}

}  // namespace dollhouse
