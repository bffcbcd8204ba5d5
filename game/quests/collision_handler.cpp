/*
 * Runs a quest spot's trigger as a timer. OnTriggerEnter notes a character, Update raises the
 * silhouette's cutoff from 0 to 1 while that character is released, and a full spot binds the
 * character, raises its id and makes the character uninteractable. DisableCollision returns the
 * spot to empty. LoadCharacter restores a stored binding directly, with neither the fill nor the
 * event.
 */
#include "game/quests/collision_handler.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/panel/character_panel.h"
#include "game/quests/quest.h"
#include "game/quests/quest_controller.h"
#include "world/characters/character_data.h"

namespace dollhouse {
namespace {

constexpr std::string_view CharacterTag = "Player";
// The pulse spends this long in each direction, so one full cycle takes a second.
constexpr float FadeTime = 0.5f;

constinit RunLocal<Event<int>> onCollisionQuest;

}  // namespace

void CollisionHandler::Describe(Class<CollisionHandler>& type) {
    using Self = CollisionHandler;
    type.Field("_quest", &Self::_quest)
        .Field("_silhouetteOfQuest", &Self::_silhouetteOfQuest)
        .Field("_silhouette", &Self::_silhouette)
        .Field("_questActivationTime", &Self::_questActivationTime)
        .Field("OnFillStart", &Self::OnFillStart);
}

Event<int>& CollisionHandler::OnCollisionQuest() {
    return *onCollisionQuest;
}

void CollisionHandler::OnTriggerEnter(Ref<Collider2D> other) {
    if (!other->HasTag(CharacterTag) || _isCollision || !_quest->IsOpen()) return;
    // A character pulled out of the panel can be here before the panel has finished closing behind it.
    const auto panel = _quest->GetQuestController()->CharacterPanelController();
    if (panel->IsActiveCharacterPanel() && !panel->IsClosing()) return;
    _qvCharacter = other->GetComponent<QvCharacterData>();
    _isCollisionWithSilhouette = true;
}

// Leaving before the quest has begun throws away the progress made; once IsQuest holds, the
// binding survives the exit.
void CollisionHandler::OnTriggerExit(Ref<Collider2D> other) {
    // A floor that is being unloaded ends its overlaps too.
    if (other->HasTag(CharacterTag) && _quest && _silhouette && !_quest->IsQuest()) DisableCollision();
}

void CollisionHandler::Update() {
    // Picking the character up inside the trigger pauses the fill and keeps what has been reached.
    if (!_isCollisionWithSilhouette || _isCompleteFillAmount || !_qvCharacter || !_qvCharacter->IsRelease()) return;
    // The test comes before time is added, so a fill that resumes above zero does not raise the
    // event again.
    if (_fillAmount == 0) OnFillStart.Raise();
    _fillAmount += Time::Delta();
    _isCompleteFillAmount = _fillAmount >= _questActivationTime;
    // With an activation time of 2, half a second gives 0.25. The last step is set to exactly 1,
    // and a time of 0 completes at once without dividing.
    SetFill(_isCompleteFillAmount ? 1 : _fillAmount / _questActivationTime);
    if (!_isCompleteFillAmount) return;
    // Listeners run inside this call. If one of them empties the spot, _qvCharacter is null
    // afterwards and the next line does nothing.
    EnableCollision(_qvCharacter);
    DeactivationOfPlayer();
}

void CollisionHandler::EnableCollision(Ref<QvCharacterData> character) {
    if (_isCollision) return;
    _qvCharacter = character;
    _isCollision = true;
    StartFadeSpriteRenderer();
    OnCollisionQuest().Raise(_quest->ID());
}

void CollisionHandler::DisableCollision() {
    _isCollision = false;
    _qvCharacter = {};
    StopFadeSpriteRenderer();
}

void CollisionHandler::ActivationPlayer() {
    // This has to precede DisableCollision, which forgets the character.
    if (_isCollision && _qvCharacter) _qvCharacter->SetInteractable(true);
    DisableCollision();
}

void CollisionHandler::DeactivationOfPlayer() {
    if (_qvCharacter) _qvCharacter->SetInteractable(false);
}

void CollisionHandler::SaveCharacter() const {
    if (_qvCharacter) QuestStore::WriteId(_quest->Keys().character, _qvCharacter->PropsTypeID());
}

bool CollisionHandler::LoadCharacter() {
    const auto id = QuestStore::ReadId(_quest->Keys().character);
    _qvCharacter = {};
    // Containers do not count, and if several characters match, the last one found is kept.
    for (const Ref<QvCharacterData>& character : FindComponents<QvCharacterData>()) {
        if (character->PropsTypeID() == id && !character->isContainer) _qvCharacter = character;
    }
    if (!_qvCharacter) return false;
    ActiveSilhouette(false);
    _isCollision = true;
    DeactivationOfPlayer();
    return true;
}

void CollisionHandler::ActiveSilhouette(bool value) {
    _silhouetteOfQuest->SetEnabled(value);
    _silhouette->SetEnabled(value);
}

void CollisionHandler::SetFill(float amount) {
    _silhouette->GetMaterial().cutoff = amount;
}
void CollisionHandler::StartFadeSpriteRenderer() {
    _silhouette->GetObject()->SetActive(true);
}

void CollisionHandler::FadingSpriteRenderer() {
    SetFill(1);
    // The pulse loops forever, so the old tween must be killed before another one fades the same
    // silhouette.
    _tweenFade.Kill();
    _tweenFade = Tweens::Fade(_silhouette, 0.5f, FadeTime).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void CollisionHandler::StopFadeSpriteRenderer() {
    _isCollisionWithSilhouette = false;
    _isCompleteFillAmount = false;
    _fillAmount = 0;
    SetFill(0);
    _tweenFade.Kill();
    _tweenFade = Tweens::Fade(_silhouette, 1, FadeTime);
}

}  // namespace dollhouse
