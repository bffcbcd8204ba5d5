/*
 * Declares the buttons that set or toggle the pause and the menu for the quality level. The
 * buttons only pass a click on to PauseManager; the menu keeps its own pending level between
 * opening and closing.
 */
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/core/pause_manager.h"
#include "framework/core/ui/click_handlers.h"

namespace dollhouse {

class PauseButton final : public ButtonClickHandler {
public:
    static void Describe(Class<PauseButton>& type);

protected:
    void OnButtonClick() override { PauseManager::SetPause(pause); }

private:
    // The state a click sets, so a button left at false resumes the game.
    bool pause = false;
};

class PauseToggleButton final : public ButtonClickHandler {
protected:
    void OnButtonClick() override { PauseManager::TogglePause(); }
};

/// Chooses and stores the quality level, which takes effect as the menu closes.
class QualitySettingsMenu : public Component {
public:
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";

    static void Describe(Class<QualitySettingsMenu>& type);
    static void ApplyStoredLevel();

    void SetLevel(int level);
    void IncreaseLevel();
    void DecreseLevel();
    // Virtual, so a derived menu can show other names than the engine's.
    virtual std::string GetLevelName(int level) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowLevel();

private:
    Ref<Text> levelName;
    Ref<RectTransform> fillProgress;
    Ref<PointerClickHandler> increaseLevel;
    Ref<PointerClickHandler> decreaseLevel;
    // The level chosen in the menu, which may differ from the active one while the menu is open.
    int targetLevel = 0;
    /// The highest level.
    int levelCount = 0;
};

}  // namespace dollhouse
