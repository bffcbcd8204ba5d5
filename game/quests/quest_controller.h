#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/quests/quest.h"

namespace dollhouse {

class AudioClip;
class CircleCollider2D;
class CompleteQuestHandler;
class QuestPanelHandler;
class QvCharacterPanelController;

/// Creates, advances, rewards and restores the quests of one floor. Every step is stored as it happens.
/// Unless told otherwise it takes all the scene's spots, and the item database named after the scene.
class QuestController : public Component {
public:
    static void Describe(Class<QuestController>& type);

    /// The very first item has been found; carries the character that the camera should show.
    static Event<Ref<QvCharacterData>>& OnCheckIteme();

    bool IsActiveQuest() const { return !_listsOfCreatedQuests.empty(); }
    /// The guide that follows the very first find has yet to play.
    bool IsFirstStart() const { return _isFirstStart; }
    bool IsCharacterPanelOpen() const;
    const QuestItemList& AllowedQuestions() const { return _allowedQuestions; }
    Ref<QuestPanelHandler> GetQuestPanelHandler() const { return _questPanel; }
    Ref<CircleCollider2D> BasementTransitionArrow() const { return _basementTransitionArrow; }
    Ref<QvCharacterPanelController> CharacterPanelController() const { return _characterPanelController; }
    Ref<Transform> StartTargetPositon() const { return _startTargetPositon; }

    /// Restores the running quests. One that cannot be restored is dropped, and one that was finished pays.
    void InitializationQuests();
    /// Starts a quest on a filled spot, or, without three free items and a bonus, empties the spot again.
    void CreateQuest(int id);
    void CheckItemOfQuest(std::int64_t typeID, Ref<Transform> item);
    void ActivationOfNextQuest(int id);
    /// Ends a running quest; if all its items are found it pays first.
    void RemoveQuest(int id);
    void UpdateQuestPanel(int id);
    void SaveQuests();
    void PlaySoundCompletedSearchItem() const;

    std::vector<Ref<Quest>> quests;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveQuests(); }

    void LoadQuests();
    void Restore(Ref<Quest> quest);
    void Discard(Ref<Quest> quest);
    Ref<Quest> Running(int id) const;
    /// The candidates that no running quest of any floor asks for.
    QuestItemList RemoveQuestItems() const;
    void AddsCreatedQuestToList(Ref<Quest> quest);
    void RemovesCreatedQuestFromList(int id);
    void HideEffects(int id);
    void ShowStartPanel(const Quest& quest);
    void FinishCheck(Ref<Quest> quest);
    void CreatCompleteQuestEffect(Ref<QvCharacterData> targetEffect);
    void HideEffect();
    void SetBonus(const Quest& quest);
    void Unbind(Quest& quest);

    std::shared_ptr<QuestItemDatabase> _questionDatabase;
    std::shared_ptr<BonusItemDatabase> _bonusDatabase;
    Ref<CompleteQuestHandler> _completeQuestPanel;
    Ref<QvCharacterPanelController> _characterPanelController;
    Ref<QuestPanelHandler> _questPanel;
    Ref<CharacterPanelUI> _characterPanel;
    Ref<CircleCollider2D> _basementTransitionArrow;
    Ref<SceneObject> _flyEffect;
    Ref<Transform> _startTargetPositon;
    std::shared_ptr<AudioClip> _soundCompletedSearchItem;
    int _timeBetweenQuests = 10;
    int _maxAllCompleteQuest = 50;

    QuestItemList _allowedQuestions;
    std::vector<BonusItem> _allowedBonusQuestions;
    /// In the order they were restored or created.
    std::vector<Ref<Quest>> _listsOfCreatedQuests;
    Ref<CameraOrthoFollower2D> _camera;
    bool _isFirstStart = false;
    Ref<Quest> _guidedQuest;
    Tween _tweenMoveEffect;
    /// A found item's slot is pulsing, and taps do not count.
    bool _isCheckItem = false;
};

}  // namespace dollhouse
