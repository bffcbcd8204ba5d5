/*
 * Lets the player step through the quality levels. SetLevel shows and stores a choice at once,
 * while the renderer keeps its level until OnDisable applies the choice. ApplyStoredLevel restores
 * it at load and again in Awake.
 */
#include "framework/core/ui/settings_controls.h"

#include "engine/assets/class.h"
#include "engine/render/quality.h"
#include "engine/storage/prefs.h"

namespace dollhouse {

void PauseButton::Describe(Class<PauseButton>& type) {
    type.Field("pause", &PauseButton::pause);
}

void QualitySettingsMenu::Describe(Class<QualitySettingsMenu>& type) {
    type.Field("levelName", &QualitySettingsMenu::levelName)
        .Field("fillProgress", &QualitySettingsMenu::fillProgress)
        .Field("increaseLevel", &QualitySettingsMenu::increaseLevel)
        .Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel);
}

void QualitySettingsMenu::ApplyStoredLevel() {
    // The current level is the default, so with nothing stored the quality stays as it is.
    Quality::SetLevel(Prefs::GetInt(settingLevelPref, Quality::Level()));
}

void QualitySettingsMenu::Awake() {
    ApplyStoredLevel();
    // Highest index, not a count: six names give 5. It must be set before OnEnable, whose
    // ShowLevel divides by it.
    levelCount = static_cast<int>(Quality::Names().size()) - 1;
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() {
    SetLevel(Quality::Level());
}

void QualitySettingsMenu::OnDisable() {
    Quality::SetLevel(targetLevel);
}

void QualitySettingsMenu::SetLevel(int level) {
    targetLevel = level;
    ShowLevel();
    Prefs::SetInt(settingLevelPref, targetLevel);
}

void QualitySettingsMenu::ShowLevel() {
    fillProgress->SetAnchorMax(
        {levelCount > 0 ? static_cast<float>(targetLevel) / static_cast<float>(levelCount) : 1, 1});
    levelName->SetText(GetLevelName(targetLevel));
}

void QualitySettingsMenu::IncreaseLevel() {
    if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel() {
    if (targetLevel > 0) SetLevel(targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    // Throws for a level outside the list, as SetLevel does not limit its argument.
    return Quality::Names().at(level);
}

}  // namespace dollhouse
