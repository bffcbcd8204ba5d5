#pragma once

#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

namespace dollhouse {

class AudioClip;
class CharacterPanelUI;
class Image;
class Sprite;

/// The card that opens a quest: the things to find, and the bonus they earn.
class QuestStarPanelHandler : public Component {
public:
    static void Describe(Class<QuestStarPanelHandler>& type);

    void ShowStarPanel();
    void HideStarPanel();
    void ShowStartQuestObjects(int index, std::shared_ptr<Sprite> sprite);
    void HideStartQuestObjects();
    void ShowBonus(std::shared_ptr<Sprite> sprite);

private:
    void Update() override;

    std::vector<Ref<Image>> _imageFindObjects;
    Ref<Image> _bonusImage;
    Ref<Transform> _effectImage;
    Ref<SceneObject> _background;
    float _timeScale = 0.5f;
    Ease _showEase = Ease::OutBack;
    Ease _hideEase = Ease::InBack;
    /// Degrees a frame.
    float _turnStep = 0.3f;
    bool _isActiveStartPanel = false;
};

/// The card that shows the bonus of a finished quest.
class CompleteQuestHandler : public Component {
public:
    static void Describe(Class<CompleteQuestHandler>& type);

    /// The card's button was pressed; carries the spot id.
    static Event<int>& OnComplete();

    void SetSVGImage(std::shared_ptr<Sprite> sprite);
    void ShowCompletePanel(int idQuest);
    void HideCompletePanel();
    void Complete();
    void PlaySoundCompletedQuest() const;

private:
    void Update() override;

    Ref<Transform> _completePanel;
    Ref<SceneObject> _background;
    Ref<Image> _svgImage;
    float _timeShowPanel = 0.5f;
    Ease _easeShowPanel = Ease::OutBack;
    Ease _easeHidePanel = Ease::InBack;
    Ref<Transform> _effectImage;
    Ref<CharacterPanelUI> _characterPanel;
    std::shared_ptr<AudioClip> _soundCompletedQuest;
    int _idQuest = 0;
    bool _isActivePanel = false;
};

}  // namespace dollhouse
