/*
 * Shows the running quests as slots on one panel and moves that panel between three states: shrunk
 * to nothing, in place at scale 1, and enlarged for giving up quests. The star card that opens a
 * quest takes turns with it: showing the card hides the panel, and StartQuest brings it back.
 * MoveAndScale does the movement, while SetRemoveMode keeps the buttons and slots in step with the
 * state. The small class at the end places a button by the panel's size.
 */
#include "game/quests/quest_panel.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/quests/quest_cards.h"
#include "game/quests/quest_controller.h"
#include "game/quests/quest_sound.h"

namespace dollhouse {
namespace {

constexpr float PopTime = 0.3f;
constexpr float RemoveModeScale = 2.3f;

constinit RunLocal<Event<>> onStartQuest;

}  // namespace

void QuestPanelHandler::Describe(Class<QuestPanelHandler>& type) {
    using Self = QuestPanelHandler;
    type.Field("_quests", &Self::_quests)
        .Field("_questObjects", &Self::_questObjects)
        .Field("_slotTemplate", &Self::_slotTemplate)
        .Field("_questStarPanelHandler", &Self::_questStarPanelHandler)
        .Field("_findQbjectsPanel", &Self::_findQbjectsPanel)
        .Field("_mainPanel", &Self::_mainPanel)
        .Field("_startPosition", &Self::_startPosition)
        .Field("_centrPositionQuestButton", &Self::_centrPositionQuestButton)
        .Field("_timeShowPanel", &Self::_timeShowPanel)
        .Field("_easeShowPanel", &Self::_easeShowPanel)
        .Field("_applyQuestButton", &Self::_applyQuestButton)
        .Field("_removeQuestButton", &Self::_removeQuestButton)
        .Field("_soundOpenPanel", &Self::_soundOpenPanel)
        .Field("_soundClousePanel", &Self::_soundClousePanel)
        .Operation("StartQuest", &Self::StartQuest)
        .Operation("RemoveQuest", &Self::RemoveQuest);
}

Event<>& QuestPanelHandler::OnStartQuest() {
    return *onStartQuest;
}

void QuestPanelHandler::Awake() {
    // Slots set on the component are kept as they are. Otherwise one is made for each spot, in
    // sibling order from 0, and all start hidden.
    if (!_questObjects.empty()) return;
    for (int spot = 0; spot < QuestStore::SpotCount; ++spot) {
        _questObjects.push_back(Instantiate(_slotTemplate, _findQbjectsPanel->GetTransform()));
        _questObjects.back()->GetTransform()->SetSiblingIndex(spot);
    }
    HideQuestObjects();
}

// Only the height comes from the target; the panel's horizontal place stays. Killing its tweens
// first stops an unfinished opening from pulling against a closing. The move lasts _timeShowPanel
// whatever scaleTime says.
void QuestPanelHandler::MoveAndScale(Ref<Transform> height, float scale, float scaleTime) {
    const Ref<Transform> panel = _findQbjectsPanel->GetTransform();
    Tweens::Kill(panel);
    Tweens::MoveY(panel, height->Position().y, _timeShowPanel).SetEase(_easeShowPanel);
    Tweens::Scale(panel, scale, scaleTime);
}

void QuestPanelHandler::SetRemoveMode(bool on) {
    _isActiveRemovePanel = on;
    _removeQuestButton->SetActive(!on);
    _applyQuestButton->SetActive(on);
    for (const Ref<PanelQbjectHandler>& slot : _questObjects) {
        // The condition groups as on and enabled together: only enabled slots get the button,
        // while leaving the mode takes it off disabled ones too.
        on && slot->IsEnabled() ? slot->ShowRemoveQuestButton() : slot->HideRemoveQuestButton();
    }
}

void QuestPanelHandler::ShowQuestPanel() {
    _isActivePanel = true;
    // Leaves remove-quest mode as well: giving up one quest while others run brings the panel back here, and the next
    // press of the remove button must open the mode again, not silently close a mode that no longer shows.
    SetRemoveMode(false);
    MoveAndScale(_startPosition, 1, PopTime);
}

void QuestPanelHandler::HideQuestPanel() {
    _isActivePanel = false;
    // SetRemoveMode would leave one of the two buttons on, so both are switched off here.
    _removeQuestButton->SetActive(false);
    _applyQuestButton->SetActive(false);
    MoveAndScale(_startPosition, 0, PopTime);
}

void QuestPanelHandler::ShowRemoveQuestPanel() {
    PlayQuestSound(_soundOpenPanel);
    SetRemoveMode(true);
    MoveAndScale(_centrPositionQuestButton, RemoveModeScale, _timeShowPanel);
}

void QuestPanelHandler::HideRemoveQuestPanel() {
    PlayQuestSound(_soundClousePanel);
    SetRemoveMode(false);
    MoveAndScale(_startPosition, 1, _timeShowPanel);
}

// Either value plays the opening sound and switches the main panel off. With false only the card
// goes; bringing back the quest panel and the main panel is left to the caller.
void QuestPanelHandler::ShowStartQuestPanel(bool value) {
    PlayQuestSound(_soundOpenPanel);
    if (_mainPanel) _mainPanel->SetActive(false);
    if (!value) return _questStarPanelHandler->HideStarPanel();
    _questStarPanelHandler->ShowStarPanel();
    HideQuestPanel();
}

void QuestPanelHandler::ShowStartQuestObjects(int index, std::shared_ptr<Sprite> sprite) {
    _questStarPanelHandler->ShowStartQuestObjects(index, std::move(sprite));
}
void QuestPanelHandler::HideStartQuestObjects() {
    _questStarPanelHandler->HideStartQuestObjects();
}
void QuestPanelHandler::ShowQuestBonus(std::shared_ptr<Sprite> sprite) {
    _questStarPanelHandler->ShowBonus(std::move(sprite));
}

// The main panel is switched on last because ShowStartQuestPanel switches it off even while
// closing the card. The transition arrow, disabled by the controller when the card went up, is
// enabled again here.
void QuestPanelHandler::StartQuest() {
    OnStartQuest().Raise();
    if (const auto arrow = _quests->BasementTransitionArrow()) arrow->SetEnabled(true);
    HideStartQuestObjects();
    ShowStartQuestPanel(false);
    ShowQuestPanel();
    if (_mainPanel) _mainPanel->SetActive(true);
}

void QuestPanelHandler::HideQuestObjects() {
    for (const Ref<PanelQbjectHandler>& slot : _questObjects) slot->Hide();
}

void QuestPanelHandler::HideTimers() {
    for (const Ref<PanelQbjectHandler>& slot : _questObjects) slot->HideTimer();
}

void RemoveQuestButton::Describe(Class<RemoveQuestButton>& type) {
    type.Field("_finedObjectsPanel", &RemoveQuestButton::_finedObjectsPanel)
        .Operation("SetTransformPosition", &RemoveQuestButton::SetTransformPosition);
}

// Places the button once per call, so it has to run again after the panel's size has changed.
void RemoveQuestButton::SetTransformPosition() {
    GetTransform()->SetPosition({_finedObjectsPanel->Size(), 0});
}

}  // namespace dollhouse
