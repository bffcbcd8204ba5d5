#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"
#include "game/quests/quest_slot.h"

namespace dollhouse {

class QuestController;
class QuestStarPanelHandler;
class RectTransform;

/// The find-objects panel, which shows what each running quest wants now. Its slots are indexed by spot id.
/// In remove-quest mode it grows in the middle of the screen and each slot offers to end its quest.
class QuestPanelHandler : public Component {
public:
    static void Describe(Class<QuestPanelHandler>& type);

    static Event<>& OnStartQuest();

    bool IsActivePanel() const { return _isActivePanel; }
    Ref<SceneObject> FindQbjectsPanel() const { return _findQbjectsPanel; }
    Ref<QuestStarPanelHandler> GetQuestStarPanelHandler() const { return _questStarPanelHandler; }

    void ShowQuestPanel();
    void HideQuestPanel();

    void ShowStartQuestPanel(bool value);
    void ShowStartQuestObjects(int index, std::shared_ptr<Sprite> sprite);
    void HideStartQuestObjects();
    void ShowQuestBonus(std::shared_ptr<Sprite> sprite);
    void StartQuest();

    /// Switches remove-quest mode on or off.
    void RemoveQuest() { _isActiveRemovePanel ? HideRemoveQuestPanel() : ShowRemoveQuestPanel(); }
    void ShowRemoveQuestPanel();
    void HideRemoveQuestPanel();

    void SetIDQuest(int index, int id) { Slot(index).SetIDQuest(id); }
    void ShowQuestObject(int index) { Slot(index).GetObject()->SetActive(true); }
    void HideQuestObject(int index) { Slot(index).Hide(); }
    void HideQuestObjects();
    void UnlockSearchObject(int index, std::shared_ptr<Sprite> sprite) { Slot(index).SetSVGImage(std::move(sprite)); }
    void LockSearchObject(int index) { Slot(index).SetLockImage(); }
    void ShowTimeForNextLevel(int index, float seconds) { Slot(index).ShowTimer(seconds); }
    void HideTimer(int index) { Slot(index).HideTimer(); }
    void HideTimers();
    void ActiveEffect(int index, bool shown) { Slot(index).ActiveCompleteEffect(shown); }
    void ScaleSearchObject(int index, const Action& callback) { Slot(index).ScaleSearchObject(callback); }
    void CompleteQuest(int index) { Slot(index).SetCompleteImage(true); }
    void HideCompleteImage(int index) { Slot(index).SetCompleteImage(false); }

private:
    /// Without slots of its own, it makes one for every spot of the game from its template.
    void Awake() override;

    PanelQbjectHandler& Slot(int index) const { return *_questObjects.at(index); }
    void SetRemoveMode(bool on);
    void MoveAndScale(Ref<Transform> height, float scale, float scaleTime);

    Ref<QuestController> _quests;
    std::vector<Ref<PanelQbjectHandler>> _questObjects;
    Ref<PanelQbjectHandler> _slotTemplate;
    Ref<QuestStarPanelHandler> _questStarPanelHandler;
    Ref<SceneObject> _findQbjectsPanel;
    Ref<SceneObject> _mainPanel;
    Ref<Transform> _startPosition;
    Ref<Transform> _centrPositionQuestButton;
    float _timeShowPanel = 0.4f;
    Ease _easeShowPanel = Ease::OutQuad;
    Ref<SceneObject> _applyQuestButton;
    Ref<SceneObject> _removeQuestButton;
    std::shared_ptr<AudioClip> _soundOpenPanel;
    std::shared_ptr<AudioClip> _soundClousePanel;
    bool _isActivePanel = false;
    bool _isActiveRemovePanel = false;
};

/// Can put a button at the point given by the size of the find-objects panel.
class RemoveQuestButton : public Component {
public:
    static void Describe(Class<RemoveQuestButton>& type);

    void SetTransformPosition();

private:
    Ref<RectTransform> _finedObjectsPanel;
};

}  // namespace dollhouse
