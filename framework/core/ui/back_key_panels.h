#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "framework/core/ui/dialogue_panel.h"

namespace dollhouse {

class WarningPanel;

/// A dialogue that is open while the game is paused, and keeps the screen lit meanwhile.
class PausePanel : public DialoguePanel {
public:
    static void Describe(Class<PausePanel>& type);

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
    void ShowPannel(bool param, bool use_tween = true) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnBlockerClick() override;

private:
    void OnPause(bool pause);
    void OnKey(Key key);

    bool show_on_esc = true;
    bool ignore_application_pause = true;
    std::optional<bool> _awakeByDefault;
    std::int64_t _openedInFrame = -1;
};

/// Makes the back key ask before quitting.
class QuitMenu : public Component {
public:
    static void Describe(Class<QuitMenu>& type);

    /// Closes the question instead if it is open.
    void ShowQuitDialogue();
    void HideDialogue();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(Key key);

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    Ref<WarningPanel> panel;
};

}  // namespace dollhouse
