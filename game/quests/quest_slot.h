#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace dollhouse {

class AudioClip;
class Image;
class Sprite;
class TimerButton;

/// Shows one quest item: its picture, a lock, or the picture with a tick. The slots above a character have no timer,
/// effect, highlight or button.
class PanelQbjectHandler : public Component {
public:
    static void Describe(Class<PanelQbjectHandler>& type);

    int IDQuest() const { return _idQuest; }
    void SetIDQuest(int id) { _idQuest = id; }
    Ref<TimerButton> GetTimerButton() const { return _timerButton; }

    void SetSVGImage(std::shared_ptr<Sprite> sprite);
    void SetLockImage();
    void SetCompleteImage(bool shown);
    void ActiveCompleteEffect(bool shown);
    void ShowBackgroundSelectedQuest(bool shown);
    void ShowRemoveQuestButton();
    void HideRemoveQuestButton();
    void ShowTimer(float seconds);
    void HideTimer();
    /// Pulses the picture for a second.
    void ScaleSearchObject(const Action& callback);
    /// Puts the slot away, ready for another quest.
    void Hide();

    /// Ends the slot's quest once the sound of that has played.
    void RemoveQuest();
    void PlaySound(const Action& action) const;

private:
    Ref<Image> _searchObject;
    Ref<SceneObject> _LockImage;
    Ref<SceneObject> _completeImage;
    Ref<SceneObject> _completeEffect;
    Ref<TimerButton> _timerButton;
    Ref<SceneObject> _backgroundSelectedQuest;
    Ref<SceneObject> _removeQuestButton;
    std::shared_ptr<AudioClip> _soundRemoveQuest;
    int _idQuest = 0;
    Tween _tweenScaleSearchObject;
};

/// The bubble above a character that shows how far its quest has come.
class CharacterQuestPanelController : public Component {
public:
    static void Describe(Class<CharacterQuestPanelController>& type);

    void ShowQuestObject(int index);
    void HideQuestObjects(int count);
    void LockSearchObject(int index) { _questObjects.at(index)->SetLockImage(); }
    void UnlockSearchObject(int index, std::shared_ptr<Sprite> sprite) {
        _questObjects.at(index)->SetSVGImage(std::move(sprite));
    }
    void CompleteQuest(int index) { _questObjects.at(index)->SetCompleteImage(true); }
    void ShowQuestPanel();
    void HideQuestPanel();

private:
    std::vector<Ref<PanelQbjectHandler>> _questObjects;
    float _timeShowPanel = 0.4f;
    Ease _easeShowPanel = Ease::OutBack;
    Ease _easeHidePanel = Ease::InBack;
    Tween _tweenScale;
};

}  // namespace dollhouse
