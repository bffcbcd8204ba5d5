/*
 * Takes one quest spot through its cycle: closed for a time, open with its silhouette showing,
 * running a quest with a bound character, and closed again. _isActiveQuest marks the spot as
 * opened and _isQuest a running quest, while the stored keys carry progress from one run to the
 * next. Items are records shared with the controller's list, so their flags are reset when a quest
 * begins and when it is removed. The rest draws those items on the character's own panel and flies
 * a star for finds and completion.
 */
#include "game/quests/quest.h"

#include "engine/assets/class.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "game/panel/character_panel_ui.h"
#include "game/quests/collision_handler.h"
#include "game/quests/quest_cards.h"
#include "game/quests/quest_controller.h"
#include "game/quests/quest_panel.h"
#include "game/quests/quest_slot.h"
#include "world/bonus/bonus_files.h"
#include "world/camera/camera_follower.h"
#include "world/characters/character_data.h"

namespace dollhouse {
namespace {

constexpr double ClosedSeconds = 60;
/// A moment this far ahead means that the clock was set back, and keeps no spot closed.
constexpr double Day = 24 * 60 * 60;
// An offset in world units: a button seen over (5, 2) sends the star to (4, 2.6).
constexpr Vec2 BesideButton{-1, 0.6f};

constinit RunLocal<Event<>> onCompleteQuest;
constinit RunLocal<Event<bool>> onActiveHint;

}  // namespace

// The object's position is a screen point, so the result holds only for where the camera is at the
// time of the call.
Vec2 WorldPointBehind(Ref<Transform> screenObject) {
    return Camera::Main()->ScreenToWorld(Vec2(screenObject->Position()));
}

void Quest::Describe(Class<Quest>& type) {
    type.Field("_id", &Quest::_id)
        .Field("_collisionHandler", &Quest::_collisionHandler)
        .Field("_questController", &Quest::_questController)
        .Field("_silhouette", &Quest::_silhouette)
        .Field("_effect", &Quest::_effect)
        .Field("_durationEffect", &Quest::_durationEffect);
}

Event<>& Quest::OnCompleteQuest() {
    return *onCompleteQuest;
}
Event<bool>& Quest::OnActiveHint() {
    return *onActiveHint;
}

void Quest::Awake() {
    // A controller set in the scene data wins over the search.
    if (!_questController) _questController = FindComponent<QuestController>(Search::IncludeInactive);
    _cameraOrthoFollower2D = FindComponent<CameraOrthoFollower2D>(Search::IncludeInactive);
    _characterPanelUI = FindComponent<CharacterPanelUI>(Search::IncludeInactive);
}

void Quest::OnEnable() {
    CompleteQuestHandler::OnComplete().Add(this, &Quest::CreatCompleteEffect);
}
void Quest::OnDisable() {
    CompleteQuestHandler::OnComplete().Remove(this, &Quest::CreatCompleteEffect);
}

void Quest::Update() {
    // A closed spot is polled here, and the call itself opens the spot once the time is up.
    if (!_isQuest && !_isActiveQuest) IsGetTimeInGame();
}

Ref<QvCharacterData> Quest::Character() const {
    return _collisionHandler->QvCharacter();
}

// Items are found in list order: with the first complete and two left, this is the second. It is
// null when the list is empty or finished.
std::shared_ptr<QuestItem> Quest::CurrentItem() const {
    const auto item = std::ranges::find_if(_quest, [](const auto& each) { return !each->isComplete; });
    return item == _quest.end() ? nullptr : *item;
}

void Quest::Initialization() {
    LoadBonus();
    _isQuest = Prefs::GetInt(Keys().isQuest) != 0;
    _countCompeteQuest = Prefs::GetInt(Keys().found);
    // A running quest needs no closing time, so the check below is skipped and only the silhouette
    // is hidden.
    if (_isQuest) return _collisionHandler->ActiveSilhouette(false);
    // With no stored moment the spot counts as open. With one that has run out, the call has
    // already gone through Open.
    _isActiveQuest = !IsGetTimeInGame();
    _silhouette->SetActive(_isActiveQuest);
}

void Quest::LoadBonus() {
    _randomBonusProp = PropsTemplateOf(BonusFiles::ParseId(Prefs::GetString(Keys().bonus)));
}

// Stored states are matched by id to the allowed items, and their flags are written into those
// shared records. A state whose item is not among them is skipped.
bool Quest::LoadQuest() {
    const QuestStore::SpotKeys keys = Keys();
    const QuestItemList& candidates = _questController->AllowedQuestions();
    _quest.clear();
    for (int index = 0; index < QuestStore::ItemsPerQuest; ++index) {
        const auto state = QuestStore::ReadState(keys.State(index));
        const auto item =
            std::ranges::find_if(candidates, [&](const auto& each) { return state && each->id == state->id; });
        if (item == candidates.end()) continue;
        (*item)->isLocked = state->isLocked;
        (*item)->isComplete = state->isComplete;
        _quest.push_back(*item);
    }
    // The stored count exposes skipped items: three saved and two matched gives false, though
    // _quest still holds the two.
    return !_quest.empty() && std::ssize(_quest) == Prefs::GetInt(keys.itemCount);
}

void Quest::SaveQuest() const {
    const QuestStore::SpotKeys keys = Keys();
    Prefs::SetInt(keys.itemCount, static_cast<int>(_quest.size()));
    QuestStore::WriteNow(keys.moment);
    // States are stored by position, which is how LoadQuest gets the order of the search back.
    for (int index = 0; const auto& item : _quest) QuestStore::WriteState(keys.State(index++), *item);
}

void Quest::CreateQuest(const QuestItemList& items) {
    // Character() is dereferenced below, so an unbound spot has to stop here.
    if (!_collisionHandler->IsCollision()) return;
    _collisionHandler->ActiveSilhouette(false);
    Character()->isCharacterCompletesAQuest = true;
    Prefs::SetInt(Keys().isQuest, 1);
    _quest = items;
    for (const auto& item : _quest) item->Reset();
    // Reset has locked the whole list, and the first item alone is opened. The list must not be
    // empty, as at(0) would throw.
    _quest.at(0)->isLocked = false;
    InitializationCharacterQuestPanel();
    _collisionHandler->FadingSpriteRenderer();
    _isQuest = true;
}

void Quest::CreateBonus(std::int64_t typeID) {
    _randomBonusProp = PropsTemplateOf(typeID);
    Prefs::SetString(Keys().bonus, std::to_string(typeID));
}

bool Quest::CheckItem(std::int64_t typeID) {
    const auto item = CurrentItem();
    // Only the current item counts, so bringing a later one early changes nothing.
    if (!_isQuest || !item || item->isLocked || item->id != typeID) return false;
    Prefs::SetInt(Keys().found, ++_countCompeteQuest);
    item->isComplete = true;
    if (!_questController->IsFirstStart()) InitializationCharacterQuestPanel();
    // The time of the find is kept only while GetStateQuest is false, the same test by which
    // IsCheckCompletedQuests recognises the end.
    if (!GetStateQuest()) QuestStore::WriteNow(Keys().lastFind);
    return true;
}

bool Quest::IsCheckCompletedQuests() {
    if (!GetStateQuest()) return false;
    Prefs::SetInt(Keys().completed, 1);
    _collisionHandler->ActiveSilhouette(true);
    return true;
}

// After a find the next item is current but still locked, and CheckItem refuses it until this has
// run.
void Quest::ActivationOfNextQuest() {
    const auto item = CurrentItem();
    if (!item) return;
    item->isLocked = false;
    InitializationCharacterQuestPanel();
}

void Quest::RemoveQuest() {
    // The reset comes first so that the panel is redrawn with locked items. The redraw in turn
    // needs the character and the filled list, so _quest is cleared after it.
    for (const auto& item : _quest) item->Reset();
    _silhouette->SetActive(false);
    if (_isQuest) UpdateCharacterQuestPanel();
    // The closing time counts from here; with both flags false at the end, Update starts polling
    // again.
    QuestStore::WriteNow(Keys().moment);
    Keys().DeleteQuest();
    if (Character()) Character()->isCharacterCompletesAQuest = false;
    _countCompeteQuest = 0;
    _quest.clear();
    _isQuest = false;
    _isActiveQuest = false;
}

bool Quest::IsGetTimeInGame() {
    const auto age = QuestStore::SecondsSince(Keys().moment);
    if (!age) return false;
    // An age of 30 seconds keeps the spot closed and 60 opens it. After a clock change, -3600
    // still keeps it closed, while -90000 lies beyond a day and opens it.
    if (*age > -Day && *age < ClosedSeconds) return true;
    Open();
    return false;
}

void Quest::Open() {
    _isActiveQuest = true;
    _silhouette->SetActive(true);
    _collisionHandler->ActiveSilhouette(true);
    Keys().DeleteCooldown();
}

// Null without a character or when its panel is of another kind; the drawing methods then do
// nothing.
Ref<CharacterQuestPanelController> Quest::CharacterQuestPanel() const {
    return Character() ? Character()->QuestPanelController().As<CharacterQuestPanelController>() : nullptr;
}

void Quest::InitializationCharacterQuestPanel() const {
    const auto panel = CharacterQuestPanel();
    if (!panel) return;
    for (int index = 0; index < std::ssize(_quest); ++index) {
        const QuestItem& item = *_quest[index];
        panel->ShowQuestObject(index);
        const auto picture = GetPropSpriteOnID(item.id);
        // An item without a picture keeps its place on the panel, but its lock and completion
        // marks are left as they were.
        if (!picture) continue;
        if (item.isComplete) panel->CompleteQuest(index);
        item.isLocked ? panel->LockSearchObject(index) : panel->UnlockSearchObject(index, picture);
    }
    panel->ShowQuestPanel();
}

void Quest::UpdateCharacterQuestPanel() const {
    const auto panel = CharacterQuestPanel();
    if (!panel) return;
    InitializationCharacterQuestPanel();
    panel->HideQuestPanel();
    panel->HideQuestObjects(static_cast<int>(_quest.size()));
}

void Quest::HoldCamera(bool hold) const {
    if (_cameraOrthoFollower2D) _cameraOrthoFollower2D->_isMoveTarget = hold;
}

void Quest::Fly(Vec2 from, Vec2 to, const Action& arrived) {
    const Ref<Transform> star = _effect->GetTransform();
    star->SetPosition({from, star->Depth()});
    _effect->SetActive(true);
    // There is one star, so a new flight ends the one before it and starts from its own point.
    _tweenMoveEffect.Kill();
    HoldCamera(true);
    _tweenMoveEffect =
        Tweens::Move(star, {to, star->Depth()}, _durationEffect).SetEase(Ease::OutSine).OnComplete(arrived);
}

void Quest::CreatEffect(Ref<Transform> startPositon) {
    // The panel is a screen object and needs converting, while startPositon is used as a world
    // position.
    const Vec2 panel = WorldPointBehind(_questController->GetQuestPanelHandler()->FindQbjectsPanel()->GetTransform());
    Fly(Vec2(startPositon->Position()), panel, {this, &Quest::HideEffect});
}

void Quest::HideEffect() {
    _effect->SetActive(false);
    HoldCamera(false);
}

void Quest::CreatCompleteEffect(int idQuest) {
    // The event reaches each enabled quest, and the id picks out the one whose star should fly.
    if (idQuest != _id) return;
    const Vec2 button = WorldPointBehind(_characterPanelUI->OpenButton()->GetTransform());
    Fly(WorldPointBehind(_questController->StartTargetPositon()), button + BesideButton,
        {this, &Quest::HideCompleteEffect});
}

// Completion is announced when the star lands, not when the last item is found, and the hint
// follows it.
void Quest::HideCompleteEffect() {
    _effect->SetActive(false);
    OnCompleteQuest().Raise();
    OnActiveHint().Raise(true);
}

}  // namespace dollhouse
