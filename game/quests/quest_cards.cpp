/*
 * Drives the two quest cards by tweening their scale: showing one switches its background on and
 * grows it to 1, hiding it switches the background off and shrinks it to 0. While a flag marks a
 * card as up, Update turns its glow a little each frame. The finishing card keeps the spot id it
 * was shown with, and its button sends that id out through OnComplete.
 */
#include "game/quests/quest_cards.h"

#include "engine/assets/class.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/panel/character_panel_ui.h"
#include "game/quests/quest_sound.h"

namespace dollhouse {
namespace {

constexpr float CompleteTurnStep = 0.3f;

constinit RunLocal<Event<int>> onComplete;

// Killing the card's running tween first keeps a hide that comes in mid-show from fighting the
// show over the same scale.
void Scale(Ref<Transform> card, float scale, float time, Ease ease) {
    Tweens::Kill(card);
    Tweens::Scale(card, scale, time).SetEase(ease);
}

// The step is taken once a frame, without regard to frame time: 0.3 at 60 frames a second makes 18
// degrees a second, at 30 frames only 9.
void Turn(Transform& glow, float step) {
    glow.SetLocalRotation(glow.LocalRotation() - step);
}

}  // namespace

void QuestStarPanelHandler::Describe(Class<QuestStarPanelHandler>& type) {
    using Self = QuestStarPanelHandler;
    type.Field("_imageFindObjects", &Self::_imageFindObjects)
        .Field("_bonusImage", &Self::_bonusImage)
        .Field("_effectImage", &Self::_effectImage)
        .Field("_background", &Self::_background)
        .Field("_timeScale", &Self::_timeScale)
        .Field("_showEase", &Self::_showEase)
        .Field("_hideEase", &Self::_hideEase)
        .Field("_turnStep", &Self::_turnStep);
}

void QuestStarPanelHandler::ShowStarPanel() {
    _isActiveStartPanel = true;
    _background->SetActive(true);
    Scale(GetTransform(), 1, _timeScale, _showEase);
}

void QuestStarPanelHandler::HideStarPanel() {
    _isActiveStartPanel = false;
    _background->SetActive(false);
    Scale(GetTransform(), 0, _timeScale, _hideEase);
}

// The index is checked by at, which throws when the card has fewer pictures than the quest has
// items.
void QuestStarPanelHandler::ShowStartQuestObjects(int index, std::shared_ptr<Sprite> sprite) {
    _imageFindObjects.at(index)->GetObject()->SetActive(true);
    _imageFindObjects.at(index)->SetSprite(std::move(sprite));
}

void QuestStarPanelHandler::HideStartQuestObjects() {
    for (const Ref<Image>& picture : _imageFindObjects) {
        if (picture->IsEnabled()) picture->GetObject()->SetActive(false);
    }
}

void QuestStarPanelHandler::ShowBonus(std::shared_ptr<Sprite> sprite) {
    _bonusImage->SetSprite(std::move(sprite));
}

void QuestStarPanelHandler::Update() {
    if (_isActiveStartPanel) Turn(*_effectImage, _turnStep);
}

void CompleteQuestHandler::Describe(Class<CompleteQuestHandler>& type) {
    using Self = CompleteQuestHandler;
    type.Field("_completePanel", &Self::_completePanel)
        .Field("_background", &Self::_background)
        .Field("_svgImage", &Self::_svgImage)
        .Field("_timeShowPanel", &Self::_timeShowPanel)
        .Field("_easeShowPanel", &Self::_easeShowPanel)
        .Field("_easeHidePanel", &Self::_easeHidePanel)
        .Field("_effectImage", &Self::_effectImage)
        .Field("_characterPanel", &Self::_characterPanel)
        .Field("_soundCompletedQuest", &Self::_soundCompletedQuest)
        .Operation("Complete", &Self::Complete);
}

Event<int>& CompleteQuestHandler::OnComplete() {
    return *onComplete;
}
void CompleteQuestHandler::SetSVGImage(std::shared_ptr<Sprite> sprite) {
    _svgImage->SetSprite(std::move(sprite));
}
void CompleteQuestHandler::PlaySoundCompletedQuest() const {
    PlayQuestSound(_soundCompletedQuest);
}

void CompleteQuestHandler::ShowCompletePanel(int idQuest) {
    _isActivePanel = true;
    // Kept because Complete, the operation behind the card's button, takes no argument.
    _idQuest = idQuest;
    PlaySoundCompletedQuest();
    _background->SetActive(true);
    Scale(_completePanel, 1, _timeShowPanel, _easeShowPanel);
}

void CompleteQuestHandler::HideCompletePanel() {
    _background->SetActive(false);
    Scale(_completePanel, 0, _timeShowPanel, _easeHidePanel);
}

// The event is raised before the card starts to shrink, and carries the id from the last
// ShowCompletePanel.
void CompleteQuestHandler::Complete() {
    _isActivePanel = false;
    _characterPanel->ActiveOpenButton(true);
    OnComplete().Raise(_idQuest);
    HideCompletePanel();
}

void CompleteQuestHandler::Update() {
    if (_isActivePanel) Turn(*_effectImage, CompleteTurnStep);
}

}  // namespace dollhouse
