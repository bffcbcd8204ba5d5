/*
 * Runs a floor's quests from a filled spot to the reward, with _listsOfCreatedQuests holding those
 * in progress. A collision starts a quest, a tap on the wanted prop marks an item found, a timer's
 * end moves on to the next item, and the last find pays the bonus and frees what the quest had
 * reserved. Items and characters in use are kept in QuestStore, which is consulted before a new
 * quest starts. A find is saved before its animation plays, so that after an interruption the
 * quest can still be restored or paid.
 */
#include "game/quests/quest_controller.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/core/utils.h"
#include "game/panel/character_panel.h"
#include "game/panel/character_panel_ui.h"
#include "game/panel/character_slots.h"
#include "game/quests/collision_handler.h"
#include "game/quests/quest_cards.h"
#include "game/quests/quest_panel.h"
#include "game/quests/quest_slot.h"
#include "game/quests/quest_sound.h"
#include "game/quests/timer_button.h"
#include "world/bonus/bonus_row.h"
#include "world/camera/camera_follower.h"
#include "world/characters/character_data.h"
#include "world/registry/qv_scene.h"
#include "world/registry/scene_props_controller.h"
#include "world/saves/scene_initializer.h"

namespace dollhouse {
namespace {

constinit RunLocal<Event<Ref<QvCharacterData>>> onCheckIteme;

// Draws until there are enough different items, the filter shutting out those already drawn: with
// A, B and C free and A and C drawn, only B can follow. The list must hold at least ItemsPerQuest
// different items, which CreateQuest checks beforehand.
QuestItemList PickItems(const QuestItemList& free) {
    QuestItemList picks;
    while (picks.size() < QuestStore::ItemsPerQuest) {
        picks.push_back(Utils::GetRandomElement(free, [&](const std::shared_ptr<QuestItem>& item) {
            return std::ranges::find(picks, item) == picks.end();
        }));
    }
    return picks;
}

}  // namespace

void QuestController::Describe(Class<QuestController>& type) {
    using Self = QuestController;
    type.Field("quests", &Self::quests)
        .Field("_questionDatabase", &Self::_questionDatabase)
        .Field("_bonusDatabase", &Self::_bonusDatabase)
        .Field("_completeQuestPanel", &Self::_completeQuestPanel)
        .Field("_characterPanelController", &Self::_characterPanelController)
        .Field("_questPanel", &Self::_questPanel)
        .Field("_characterPanel", &Self::_characterPanel)
        .Field("_basementTransitionArrow", &Self::_basementTransitionArrow)
        .Field("_flyEffect", &Self::_flyEffect)
        .Field("_startTargetPositon", &Self::_startTargetPositon)
        .Field("_soundCompletedSearchItem", &Self::_soundCompletedSearchItem)
        .Field("_timeBetweenQuests", &Self::_timeBetweenQuests)
        .Field("_maxAllCompleteQuest", &Self::_maxAllCompleteQuest);
}

Event<Ref<QvCharacterData>>& QuestController::OnCheckIteme() {
    return *onCheckIteme;
}

void QuestController::Awake() {
    _camera = FindComponent<CameraOrthoFollower2D>(Search::IncludeInactive);
}

void QuestController::OnEnable() {
    QvPropsData::OnTap().Add(this, &QuestController::CheckItemOfQuest);
    TimerButton::OnTimeComplete().Add(this, &QuestController::ActivationOfNextQuest);
    CollisionHandler::OnCollisionQuest().Add(this, &QuestController::CreateQuest);
    CameraOrthoFollower2D::OnMoveCameraCompleted().Add(this, &QuestController::CreatCompleteQuestEffect);
    QvSceneInitializer::OnStartGame().Add(this, &QuestController::LoadQuests);
    if (!_camera) return;
    // The camera is subscribed from here with itself as the owner, so OnDisable has to remove
    // these two by the camera and not by this.
    OnCheckIteme().Add(_camera, &CameraOrthoFollower2D::CameraMovementToTarget);
    Quest::OnCompleteQuest().Add(_camera, &CameraOrthoFollower2D::SetMoveTarget);
}

void QuestController::OnDisable() {
    QvPropsData::OnTap().RemoveAll(this);
    TimerButton::OnTimeComplete().RemoveAll(this);
    CollisionHandler::OnCollisionQuest().RemoveAll(this);
    CameraOrthoFollower2D::OnMoveCameraCompleted().RemoveAll(this);
    QvSceneInitializer::OnStartGame().RemoveAll(this);
    if (!_camera) return;
    OnCheckIteme().RemoveAll(_camera.Get());
    Quest::OnCompleteQuest().RemoveAll(_camera.Get());
}

// A missing database leaves its list of candidates empty, and CreateQuest then starts nothing.
// Spots and items set on the component take precedence over the lookups.
void QuestController::Start() {
    if (quests.empty()) quests = FindComponents<Quest>();
    if (!_questionDatabase) _questionDatabase = Resources::Load<QuestItemDatabase>(QvScene::Instance()->SceneName());
    Prefs::SetInt(QuestStore::CountAllQuests, static_cast<int>(quests.size()));
    _isFirstStart = Prefs::GetInt(QuestStore::FirstStart) == 0;
    if (_questionDatabase) _allowedQuestions = _questionDatabase->GetQuestions();
    if (_bonusDatabase) _allowedBonusQuestions = _bonusDatabase->GetQuestions();
}

void QuestController::OnApplicationPause(bool paused) {
    if (paused) SaveQuests();
}

bool QuestController::IsCharacterPanelOpen() const {
    return _characterPanelController->IsActiveCharacterPanel();
}

Ref<Quest> QuestController::Running(int id) const {
    const auto quest = std::ranges::find(_listsOfCreatedQuests, id, [](Ref<Quest> each) { return each->ID(); });
    return quest == _listsOfCreatedQuests.end() ? nullptr : *quest;
}

// Covers only listed quests: a new one must be in the list before this is called, and an ended one
// out of it.
void QuestController::SaveQuests() {
    for (const Ref<Quest>& quest : _listsOfCreatedQuests) {
        quest->SaveQuest();
        quest->GetCollisionHandler()->SaveCharacter();
    }
    Prefs::Save();
}

void QuestController::LoadQuests() {
    Tweens::DelayedCall(1, {this, &QuestController::InitializationQuests});
}

void QuestController::InitializationQuests() {
    for (const Ref<Quest>& quest : quests) {
        // A spot can be filled during the second that LoadQuests waits. Its new quest is already
        // in the list, and restoring it would list it twice.
        if (Running(quest->ID())) continue;
        quest->Initialization();
        if (quest->IsQuest()) Restore(quest);
    }
}

// Both loads run before any test, so that a dropped quest still hands Unbind whatever items and
// character could be read. A quest with all items found can come from an interruption between the
// save in CheckItemOfQuest and the payout in FinishCheck; it is paid even if its character is
// lost.
void QuestController::Restore(Ref<Quest> quest) {
    const bool hasItems = quest->LoadQuest();
    const bool hasCharacter = quest->GetCollisionHandler()->LoadCharacter();
    if (quest->GetStateQuest() && hasItems) {
        // The row's own rebuild is due in this same frame; a reward must not be saved with last visit's items.
        _characterPanelController->BonusRow()->InitConteiner();
        // RemoveQuest looks the quest up in the list, so it has to be added first;
        // AddsCreatedQuestToList would also put up its panel slot.
        _listsOfCreatedQuests.push_back(quest);
        return RemoveQuest(quest->ID());
    }
    if (!hasItems || !hasCharacter) return Discard(quest);
    quest->Character()->isCharacterCompletesAQuest = true;
    quest->InitializationCharacterQuestPanel();
    AddsCreatedQuestToList(quest);
}

// Unbind closes the spot as after a normal end; Open lifts that at once, so a quest that could not
// be restored costs no waiting time. It was not listed, so there is nothing to take out of the
// list.
void QuestController::Discard(Ref<Quest> quest) {
    Unbind(*quest);
    quest->Open();
    Prefs::Save();
}

// Gives back the item and character ids while the quest can still name them, and only then ends
// it. The character can be null here, after a failed LoadCharacter.
void QuestController::Unbind(Quest& quest) {
    QuestStore::RemoveIDItems(quest.Items());
    if (const auto character = quest.Character()) QuestStore::RemoveIDCharacter(character->PropsTypeID());
    quest.RemoveQuest();
    quest.GetCollisionHandler()->ActivationPlayer();
    // Also frees what a quest whose own record was lost had reserved.
    QuestStore::ReleaseUnclaimed();
    if (const auto row = FindComponent<QvCharacterSlotsController>(Search::IncludeInactive)) row->InitializationSlots();
}

// Each accepted id joins the taken ones, so a database that lists an id twice yields it once:
// candidates 4, 7, 7, 9 with 4 in use give 7 and 9. CreateQuest can therefore count the result as
// different items.
QuestItemList QuestController::RemoveQuestItems() const {
    std::vector<std::int64_t> taken = QuestStore::Items.Read();
    QuestItemList free;
    for (const auto& item : _allowedQuestions) {
        if (std::ranges::find(taken, item->id) != taken.end()) continue;
        free.push_back(item);
        taken.push_back(item->id);
    }
    return free;
}

void QuestController::CreateQuest(int id) {
    const auto spot = std::ranges::find(quests, id, [](Ref<Quest> each) { return each->ID(); });
    if (spot == quests.end() || Running(id) || !(*spot)->GetCollisionHandler()->IsCollision()) return;
    const Ref<Quest> quest = *spot;
    const QuestItemList free = RemoveQuestItems();
    // A character goes on one quest at a time. Its quest binds it again only a second after its floor starts, and
    // until then it can be carried to another spot, or through the panel to another floor: it starts nothing there.
    const std::vector<std::int64_t> busy = QuestStore::Characters.Read();
    const bool onAQuest = std::ranges::find(busy, quest->Character()->PropsTypeID()) != busy.end();
    if (onAQuest || free.size() < QuestStore::ItemsPerQuest || _allowedBonusQuestions.empty())
        return quest->GetCollisionHandler()->DisableCollision();

    // The order matters from here: the quest is listed before SaveQuests, which walks the list,
    // and ShowStartPanel comes last because it hides the quest panel that AddsCreatedQuestToList
    // may just have shown.
    quest->CreateQuest(PickItems(free));
    QuestStore::SaveItemQuest(quest->Items());
    QuestStore::SaveIDCharacter(quest->Character()->PropsTypeID());
    quest->CreateBonus(Utils::GetRandomElement(_allowedBonusQuestions).ID);
    AddsCreatedQuestToList(quest);
    SaveQuests();
    HideEffects(id);
    ShowStartPanel(*quest);
}

void QuestController::AddsCreatedQuestToList(Ref<Quest> quest) {
    _listsOfCreatedQuests.push_back(quest);
    _questPanel->SetIDQuest(quest->ID(), quest->ID());
    _questPanel->ShowQuestObject(quest->ID());
    if (!_questPanel->IsActivePanel()) _questPanel->ShowQuestPanel();
    UpdateQuestPanel(quest->ID());
}

void QuestController::RemovesCreatedQuestFromList(int id) {
    std::erase_if(_listsOfCreatedQuests, [id](Ref<Quest> each) { return each->ID() == id; });
}

void QuestController::HideEffects(int id) {
    for (const Ref<Quest>& other : _listsOfCreatedQuests) {
        if (other->ID() != id) other->GetCollisionHandler()->StopFadeSpriteRenderer();
    }
}

void QuestController::ShowStartPanel(const Quest& quest) {
    if (_basementTransitionArrow) _basementTransitionArrow->SetEnabled(false);
    _questPanel->ShowStartQuestPanel(true);
    for (int index = 0; const auto& item : quest.Items())
        _questPanel->ShowStartQuestObjects(index++, GetPropSpriteOnID(item->id));
    if (quest.RandomBonusProp()) _questPanel->ShowQuestBonus(PictureOf(*quest.RandomBonusProp()));
}

// Does nothing once all items are found. A locked item hands the timer the full
// _timeBetweenQuests, also when a quest is restored; the time already waited is not passed on.
void QuestController::UpdateQuestPanel(int id) {
    const Ref<Quest> quest = Running(id);
    const auto item = quest ? quest->CurrentItem() : nullptr;
    if (!item) return;
    if (item->isLocked) _questPanel->ShowTimeForNextLevel(id, static_cast<float>(_timeBetweenQuests));
    if (const auto picture = GetPropSpriteOnID(item->id)) {
        item->isLocked ? _questPanel->LockSearchObject(id) : _questPanel->UnlockSearchObject(id, picture);
    }
}

void QuestController::PlaySoundCompletedSearchItem() const {
    PlayQuestSound(_soundCompletedSearchItem);
}

// CheckItem marks the item as found when it answers true, and the search stops there, so one tap
// counts for one quest at most, the earliest in the list that wants it. Until the slot's pulse
// ends in FinishCheck, further taps are ignored.
void QuestController::CheckItemOfQuest(std::int64_t typeID, Ref<Transform> item) {
    if (_isCheckItem || IsCharacterPanelOpen()) return;
    const auto winner =
        std::ranges::find_if(_listsOfCreatedQuests, [&](Ref<Quest> each) { return each->CheckItem(typeID); });
    if (winner == _listsOfCreatedQuests.end()) return;
    const Ref<Quest> quest = *winner;
    _isCheckItem = true;
    if (const int found = Prefs::GetInt(QuestStore::CountAllCompleteQuest); found <= _maxAllCompleteQuest) {
        Prefs::SetInt(QuestStore::CountAllCompleteQuest, found + 1);
    }
    SaveQuests();

    quest->CreatEffect(item);
    _questPanel->ActiveEffect(quest->ID(), true);
    PlaySoundCompletedSearchItem();
    if (quest->GetStateQuest()) _characterPanel->ActiveOpenPanelButton(false);
    _questPanel->ScaleSearchObject(quest->ID(), {this, [this, quest] { FinishCheck(quest); }});
}

// The flag is cleared before the test, since the quest may have been given up during the pulse,
// and returning with it set would block later taps.
void QuestController::FinishCheck(Ref<Quest> quest) {
    _isCheckItem = false;
    _questPanel->ActiveEffect(quest->ID(), false);
    if (!quest->IsQuest()) return;
    if (_isFirstStart) {
        _guidedQuest = quest;
        OnCheckIteme().Raise(quest->Character());
    }
    UpdateQuestPanel(quest->ID());
    if (quest->GetStateQuest()) RemoveQuest(quest->ID());
}

// Called after camera moves, but only the first one with a target counts, as it clears
// _isFirstStart and stores that. The star flies to the character's quest panel, or to the
// character itself when it has none, and keeps its own depth.
void QuestController::CreatCompleteQuestEffect(Ref<QvCharacterData> targetEffect) {
    if (!_isFirstStart || !targetEffect) return;
    const Ref<Transform> star = _flyEffect->GetTransform();
    const Ref<Component> panel = targetEffect->QuestPanelController();
    const Vec2 end((panel ? panel->GetTransform() : targetEffect->GetTransform())->Position());
    star->SetPosition({WorldPointBehind(_questPanel->FindQbjectsPanel()->GetTransform()), star->Depth()});
    _flyEffect->SetActive(true);
    _tweenMoveEffect.Kill();
    _tweenMoveEffect = Tweens::Move(star, {end, star->Depth()}, 1)
                           .SetEase(Ease::OutSine)
                           .OnComplete({this, &QuestController::HideEffect});
    _isFirstStart = false;
    Prefs::SetInt(QuestStore::FirstStart, 1);
}

void QuestController::HideEffect() {
    // The guided quest may have ended while the star was in flight.
    if (_guidedQuest && _guidedQuest->IsQuest()) _guidedQuest->InitializationCharacterQuestPanel();
    _flyEffect->SetActive(false);
}

void QuestController::ActivationOfNextQuest(int id) {
    const Ref<Quest> quest = Running(id);
    if (!quest) return;
    quest->ActivationOfNextQuest();
    SaveQuests();
    UpdateQuestPanel(id);
}

// The card appears even without a bonus, with a null picture; nothing is then added to the row or
// the store.
void QuestController::SetBonus(const Quest& quest) {
    const Ref<QvPropsData> bonus = quest.RandomBonusProp();
    _completeQuestPanel->SetSVGImage(bonus ? PictureOf(*bonus) : nullptr);
    _completeQuestPanel->ShowCompletePanel(quest.ID());
    if (!bonus) return;
    const auto row = _characterPanelController->BonusRow();
    row->AddBonus(bonus->PropsTypeID());
    row->ContainObject(QvScenePropsController::Instance()->CreateOrGetInstance(bonus->PropsTypeID()));
    row->SaveIDBonus();
    QuestStore::SaveBonusQuest(bonus->PropsTypeID());
}

// Pays before Unbind, which ends the quest, and saves after the quest has left the list, so that
// SaveQuests no longer visits it. A second call for the same id finds nothing running and returns,
// so the bonus is not paid twice.
void QuestController::RemoveQuest(int id) {
    const Ref<Quest> quest = Running(id);
    if (!quest) return;
    if (quest->IsCheckCompletedQuests()) SetBonus(*quest);
    Unbind(*quest);
    RemovesCreatedQuestFromList(id);
    SaveQuests();

    _questPanel->HideQuestObject(id);
    _questPanel->HideTimer(id);
    if (IsActiveQuest()) return _questPanel->ShowQuestPanel();
    _questPanel->HideQuestObjects();
    _questPanel->HideQuestPanel();
}

}  // namespace dollhouse
