/*
 * Drives the slots that show a quest's items, and the bubble that holds such slots above a
 * character. Calls on a slot mostly switch its child objects on or off, so apart from the quest id
 * its state lives in those objects. Pulses and bubble scaling are kept as tweens, and a new one
 * kills the one before it. Removing a quest runs from the slot through its sound to the quest
 * controller, which receives the slot's id.
 */
#include "game/quests/quest_slot.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/quests/quest_controller.h"
#include "game/quests/quest_sound.h"
#include "game/quests/timer_button.h"

namespace dollhouse {
namespace {

// One pulse takes 0.5 s to grow to 1.4 and 0.5 s to return to 1.
constexpr float PulseScale = 1.4f;
constexpr float HalfPulse = 0.5f;

// Parts that a slot may lack go through here, and an unset one is skipped. The picture, the lock
// and the timer are used directly, so calls that touch them need them set.
void Show(Ref<SceneObject> optional, bool shown) {
    if (optional) optional->SetActive(shown);
}

}  // namespace

void PanelQbjectHandler::Describe(Class<PanelQbjectHandler>& type) {
    using Self = PanelQbjectHandler;
    type.Field("_searchObject", &Self::_searchObject)
        .Field("_LockImage", &Self::_LockImage)
        .Field("_completeImage", &Self::_completeImage)
        .Field("_completeEffect", &Self::_completeEffect)
        .Field("_timerButton", &Self::_timerButton)
        .Field("_backgroundSelectedQuest", &Self::_backgroundSelectedQuest)
        .Field("_removeQuestButton", &Self::_removeQuestButton)
        .Field("_soundRemoveQuest", &Self::_soundRemoveQuest)
        .Operation("RemoveQuest", &Self::RemoveQuest)
        .Operation("ShowBackgroundSelectedQuest", &Self::ShowBackgroundSelectedQuest);
}

// Picture and lock exclude each other. The tick is left as it is, so a reused slot loses an old
// one only through Hide or SetCompleteImage(false).
void PanelQbjectHandler::SetSVGImage(std::shared_ptr<Sprite> sprite) {
    _searchObject->GetObject()->SetActive(true);
    _LockImage->SetActive(false);
    _searchObject->SetSprite(std::move(sprite));
}

void PanelQbjectHandler::SetLockImage() {
    _searchObject->GetObject()->SetActive(false);
    _LockImage->SetActive(true);
}

void PanelQbjectHandler::SetCompleteImage(bool shown) {
    Show(_completeImage, shown);
}
void PanelQbjectHandler::ActiveCompleteEffect(bool shown) {
    Show(_completeEffect, shown);
}
void PanelQbjectHandler::ShowBackgroundSelectedQuest(bool shown) {
    Show(_backgroundSelectedQuest, shown);
}
void PanelQbjectHandler::ShowRemoveQuestButton() {
    Show(_removeQuestButton, true);
}
void PanelQbjectHandler::HideRemoveQuestButton() {
    Show(_removeQuestButton, false);
}
void PanelQbjectHandler::ShowTimer(float seconds) {
    _timerButton->ShowTimer(seconds);
}
void PanelQbjectHandler::HideTimer() {
    _timerButton->HideTimer();
}

void PanelQbjectHandler::Hide() {
    SetCompleteImage(false);
    GetObject()->SetActive(false);
}

void PanelQbjectHandler::ScaleSearchObject(const Action& callback) {
    const Ref<Transform> picture = _searchObject->GetTransform();
    // Stops a pulse still under way, so that two do not pull at the same scale. The new one ends
    // at 1 even if it starts from a half-grown picture.
    _tweenScaleSearchObject.Kill();
    _tweenScaleSearchObject = Tweens::MakeSequence(picture)
                                  .Append(Tweens::Scale(picture, PulseScale, HalfPulse))
                                  .Append(Tweens::Scale(picture, 1, HalfPulse))
                                  .OnComplete(callback);
}

void PanelQbjectHandler::RemoveQuest() {
    // Hidden before the sound starts, so the button cannot be pressed again while it plays. The id
    // is read when the callback runs, not at the press.
    HideRemoveQuestButton();
    PlaySound({this, [this] { FindComponent<QuestController>()->RemoveQuest(_idQuest); }});
}

void PanelQbjectHandler::PlaySound(const Action& action) const {
    PlayQuestSound(_soundRemoveQuest, action);
}

void CharacterQuestPanelController::Describe(Class<CharacterQuestPanelController>& type) {
    using Self = CharacterQuestPanelController;
    type.Field("_questObjects", &Self::_questObjects)
        .Field("_timeShowPanel", &Self::_timeShowPanel)
        .Field("_easeShowPanel", &Self::_easeShowPanel)
        .Field("_easeHidePanel", &Self::_easeHidePanel);
}

void CharacterQuestPanelController::ShowQuestObject(int index) {
    // An index past the last slot is ignored here. HideQuestObjects has no such check, so its
    // count must not exceed the number of slots, or at() throws.
    if (index < std::ssize(_questObjects)) _questObjects.at(index)->GetObject()->SetActive(true);
}

void CharacterQuestPanelController::HideQuestObjects(int count) {
    for (int index = 0; index < count; ++index) _questObjects.at(index)->Hide();
}

// The bubble is inactive while hidden, which spares every character a canvas to lay out each frame.
void CharacterQuestPanelController::ShowQuestPanel() {
    GetObject()->SetActive(true);
    // A hide still under way must stop here, or its end would switch off the bubble just shown.
    _tweenScale.Kill();
    _tweenScale = Tweens::Scale(GetTransform(), 1, _timeShowPanel).SetEase(_easeShowPanel);
}

void CharacterQuestPanelController::HideQuestPanel() {
    _tweenScale.Kill();
    // The bubble stays active until it has shrunk, as switching it off at once would hide the
    // animation.
    _tweenScale =
        Tweens::Scale(GetTransform(), 0, _timeShowPanel).SetEase(_easeHidePanel).OnComplete({this, [this] {
                                                                                                 GetObject()->SetActive(
                                                                                                     false);
                                                                                             }});
}

}  // namespace dollhouse
