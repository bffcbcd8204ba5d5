/*
 * Connects on-screen controls with the character panel. ShowPanel and HidePanel start the panel's
 * slide and hand it a callback that hides or restores the quest panel once the slide is over. Two
 * static events drive the rest: the start of the game brings up the open button after a delay, and
 * the panel's hint event switches the hint image.
 */
#include "game/panel/character_panel_ui.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "game/panel/character_panel.h"
#include "game/quests/quest_controller.h"
#include "game/quests/quest_panel.h"
#include "world/saves/scene_initializer.h"

namespace dollhouse {
namespace {

constinit RunLocal<Event<>> onShowPanel;

}  // namespace

void CharacterPanelUI::Describe(Class<CharacterPanelUI>& type) {
    using Self = CharacterPanelUI;
    type.Field("_charPanel", &Self::_charPanel)
        .Field("_questPanelHandler", &Self::_questPanelHandler)
        .Field("_questController", &Self::_questController)
        .Field("_transitionButtons", &Self::_transitionButtons)
        .Field("_hintImage", &Self::_hintImage)
        .Field("_openButton", &Self::_openButton)
        .Field("_mainPanel", &Self::_mainPanel)
        .Operation("ShowPanel", &Self::ShowPanel)
        .Operation("HidePanel", &Self::HidePanel)
        .Operation("ShowMainPanel", &Self::ShowMainPanel)
        .Operation("HideMainPanel", &Self::HideMainPanel)
        .Operation("ActiveTransitionButton", &Self::ActiveTransitionButton);
}

Event<>& CharacterPanelUI::OnShowPanel() {
    return *onShowPanel;
}

void CharacterPanelUI::OnEnable() {
    QvSceneInitializer::OnStartGame().Add(this, &CharacterPanelUI::ActivOpenButton);
    QvCharacterPanelController::OnActiveHint().Add(this, &CharacterPanelUI::ActiveHint);
}

void CharacterPanelUI::OnDisable() {
    QvSceneInitializer::OnStartGame().RemoveAll(this);
    QvCharacterPanelController::OnActiveHint().RemoveAll(this);
}

void CharacterPanelUI::Start() {
    // An assigned panel is kept; the search is a fallback, and ShowPanel and HidePanel rely on its
    // result.
    if (!_charPanel) _charPanel = FindComponent<QvCharacterPanelController>();
}

void CharacterPanelUI::ActivOpenButton() {
    // QvCharacterSlotsController waits 1 second from the same event before it hides or shows its
    // slots, so the button appears about 0.2 seconds after them.
    Tweens::DelayedCall(1.2f, {this, [this] { ActiveOpenButton(true); }});
}

void CharacterPanelUI::ShowPanel() {
    // Listeners hear this before the slide begins, while the quest panel stays until it has ended.
    OnShowPanel().Raise();
    _charPanel->Show({this, &CharacterPanelUI::HideQuestPanel});
}

void CharacterPanelUI::HidePanel() {
    _charPanel->Hide({this, &CharacterPanelUI::ShowQuestPanel});
}

void CharacterPanelUI::ShowQuestPanel() {
    // Without a controller or a running quest nothing happens, so _questPanelHandler is needed
    // only during a quest.
    if (_questController && _questController->IsActiveQuest()) _questPanelHandler->ShowQuestPanel();
}

void CharacterPanelUI::HideQuestPanel() {
    if (_questController && _questController->IsActiveQuest()) _questPanelHandler->HideQuestPanel();
}

void CharacterPanelUI::ShowMainPanel() {
    if (_mainPanel) _mainPanel->SetActive(true);
}

void CharacterPanelUI::HideMainPanel() {
    if (_mainPanel) _mainPanel->SetActive(false);
}

void CharacterPanelUI::ActiveTransitionButton(bool enabled) {
    for (const Ref<Button>& button : _transitionButtons) button->SetEnabled(enabled);
}

}  // namespace dollhouse
