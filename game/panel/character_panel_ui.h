#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dollhouse {

class Button;
class QuestController;
class QuestPanelHandler;
class QvCharacterPanelController;

/// Joins the character panel to the screen: its button, its hint, and the panels that make way for it.
class CharacterPanelUI : public Component {
public:
    static void Describe(Class<CharacterPanelUI>& type);

    static Event<>& OnShowPanel();

    Ref<QvCharacterPanelController> CharacterPanel() const { return _charPanel; }
    Ref<SceneObject> OpenButton() const { return _openButton; }

    void ShowPanel();
    void HidePanel();
    void ShowMainPanel();
    void HideMainPanel();
    /// The find-objects panel, while a quest runs.
    void ShowQuestPanel();
    void HideQuestPanel();
    void ActiveOpenButton(bool shown) { _openButton->SetActive(shown); }
    void ActiveOpenPanelButton(bool shown) { ActiveOpenButton(shown); }
    void ActiveHint(bool shown) { _hintImage->SetActive(shown); }
    void ActiveTransitionButton(bool enabled);
    /// Shows the button once the rows have had their second to fill.
    void ActivOpenButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Ref<QvCharacterPanelController> _charPanel;
    Ref<QuestPanelHandler> _questPanelHandler;
    Ref<QuestController> _questController;
    std::vector<Ref<Button>> _transitionButtons;
    Ref<SceneObject> _hintImage;
    Ref<SceneObject> _openButton;
    Ref<SceneObject> _mainPanel;
};

}  // namespace dollhouse
