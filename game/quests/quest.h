#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/quests/quest_store.h"

namespace dollhouse {

class CameraOrthoFollower2D;
class CharacterPanelUI;
class CharacterQuestPanelController;
class CollisionHandler;
class QuestController;
class QvCharacterData;

/// One quest spot. It is open until a character fills it, then runs a quest of three items to be found in turn, and
/// afterwards stays closed for a minute.
class Quest : public Component {
public:
    static void Describe(Class<Quest>& type);

    /// The star of a won bonus has reached the character panel's button.
    static Event<>& OnCompleteQuest();
    static Event<bool>& OnActiveHint();

    int ID() const { return _id; }
    QuestStore::SpotKeys Keys() const { return QuestStore::SpotKeys(_id); }
    Ref<CollisionHandler> GetCollisionHandler() const { return _collisionHandler; }
    Ref<QuestController> GetQuestController() const { return _questController; }
    Ref<SceneObject> Silhouette() const { return _silhouette; }
    Ref<QvCharacterData> Character() const;
    bool IsQuest() const { return _isQuest; }
    bool IsOpen() const { return !_isQuest && _isActiveQuest; }
    int CountCompeteQuest() const { return _countCompeteQuest; }
    Ref<QvPropsData> RandomBonusProp() const { return _randomBonusProp; }
    const QuestItemList& Items() const { return _quest; }
    /// The first item not yet found, locked or not; null when there is none.
    std::shared_ptr<QuestItem> CurrentItem() const;

    /// Reads the spot's keys, and shows it as open, running or closed.
    void Initialization();
    void LoadBonus();
    /// Rebuilds the items from their stored states; false when any is missing.
    bool LoadQuest();
    void SaveQuest() const;

    void CreateQuest(const QuestItemList& items);
    void CreateBonus(std::int64_t typeID);
    /// Answers whether the type was the one wanted now, which then counts as found.
    bool CheckItem(std::int64_t typeID);
    /// Whether all items are found; IsCheckCompletedQuests then also records that.
    bool GetStateQuest() const { return !_quest.empty() && !CurrentItem(); }
    bool IsCheckCompletedQuests();
    void ActivationOfNextQuest();
    /// Ends the quest and closes the spot.
    void RemoveQuest();
    /// Whether the spot must still stay closed; opens it when its minute is over.
    bool IsGetTimeInGame();
    void Open();

    Ref<CharacterQuestPanelController> CharacterQuestPanel() const;
    void InitializationCharacterQuestPanel() const;
    void UpdateCharacterQuestPanel() const;

    /// A star flies from a found item to the find-objects panel.
    void CreatEffect(Ref<Transform> startPositon);
    void HideEffect();
    /// A star flies from the complete panel to the character panel's button.
    void CreatCompleteEffect(int idQuest);
    void HideCompleteEffect();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Initialization(); }
    void Update() override;

    void Fly(Vec2 from, Vec2 to, const Action& arrived);
    void HoldCamera(bool hold) const;

    int _id = 0;
    Ref<CollisionHandler> _collisionHandler;
    Ref<QuestController> _questController;
    Ref<SceneObject> _silhouette;
    Ref<SceneObject> _effect;
    float _durationEffect = 3;

    QuestItemList _quest;
    bool _isQuest = false;
    /// False while the spot is closed.
    bool _isActiveQuest = true;
    int _countCompeteQuest = 0;
    Ref<QvPropsData> _randomBonusProp;
    Tween _tweenMoveEffect;
    Ref<CameraOrthoFollower2D> _cameraOrthoFollower2D;
    Ref<CharacterPanelUI> _characterPanelUI;
};

/// The point of the room that lies behind a part of the screen.
Vec2 WorldPointBehind(Ref<Transform> screenObject);

}  // namespace dollhouse
