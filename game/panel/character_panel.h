#pragma once

#include <algorithm>
#include <memory>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace dollhouse {

class BoxCollider2D;
class Camera;
class Light2D;
class QvBonusBoxSlotsController;
class Sprite;
class SpriteRenderer;

/// The strip below the rooms, with one page of characters and one of bonuses. It slides in as the camera moves down.
class QvCharacterPanelController : public Component {
public:
    static void Describe(Class<QvCharacterPanelController>& type);

    static Event<bool>& OnActiveHint();

    /// True from the start of Show to the end of Hide.
    bool IsActiveCharacterPanel() const { return _isActiveCharacterPanel; }
    /// True while Hide's slide runs.
    bool IsClosing() const { return _isClosing; }
    bool IsActiveBonusPanel() const { return _isActiveBonusPanel; }
    Ref<QvBonusBoxSlotsController> BonusRow() const { return _bonusRow; }

    /// The callback runs when the slide ends, unless another slide cuts it short.
    void Show(const Action& callback);
    void Hide(const Action& callback);

    /// The character page.
    void ShowPanel();
    void HidePanel();
    void ShowBonusPanel();
    void HideBonusPanel();
    /// Marks that a new bonus waits.
    void ActiveHint(bool shown);

    void OnPanelOpenCompleteTrigger() { OnPanelOpenComplete.Raise(); }
    void OnPanelCloseCompleteTrigger();
    void CreateLightSource();
    void UpdatePosition();

    Event<> OnPanelShowStart;
    Event<> OnPanelHideStart;
    Event<> OnPanelOpenComplete;
    Event<> OnPanelCloseComplete;

private:
    void Awake() override { CreateLightSource(); }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdatePosition(); }

    void Slide(float panelY, float panelTime, float cameraY, float cameraTime);

    Ref<Transform> _target;
    Ref<Transform> _mainPanelTransform;
    float _showYPos = 0;
    float _hideYPos = 0;
    Ease _mEase = Ease::InOutQuad;
    float _panelMoveDuration = 1;
    float _cameraMoveDuration = 1;
    Ref<Transform> _cameraRoot;
    float _openPanelYPos = 0;
    float _closePanelYPos = 0;
    Ref<Transform> _lightRoot;
    std::shared_ptr<Sprite> _lightSprite;
    float _lightSize = 11;
    Ref<SceneObject> _horizontalScroller;
    Ref<SpriteRenderer> _backgroundPanel;
    Ref<SceneObject> _horizontalBonusScroller;
    Ref<SpriteRenderer> _backgroundBonusPanel;
    Ref<BoxCollider2D> _horizontalBonusBoxCollider2D;
    Ref<QvBonusBoxSlotsController> _bonusRow;
    Ref<SceneObject> _hintSprite;

    Ref<Light2D> _light;
    Tween _ipTween;
    Tween _camTween;
    bool _isActiveCharacterPanel = false;
    bool _isClosing = false;
    bool _isActiveBonusPanel = false;
};

/// Scrolls a row that is wider than the view.
class QvCharacterPanelHScroller : public Component {
public:
    static void Describe(Class<QvCharacterPanelHScroller>& type);

    virtual void Move(Ref<Object> sender, Vec3 offset);
    void SetPanelSize(float size);
    /// Scrolls from the middle to the row's left end.
    void ResetScroll() { Move(this, {_boundMaxX, 0, 0}); }
    void BoundTargetPos() { _targetPos.x = std::clamp(_targetPos.x, _boundMinX, _boundMaxX); }
    void CalcPanelWidth();

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    Ref<Camera> _cam;
    /// Optional; each shows only while there is more of the row on its side.
    Ref<SceneObject> _leftArrow;
    Ref<SceneObject> _rightArrow;
    float _borderSize = 0.5f;
    float _camWidth = 0;
    float _boundMinX = 0;
    float _boundMaxX = 0;
    Vec3 _targetPos{0, 0, 0};
    Tween _tweenMove;
};

/// Notices a loose item, not a character, over the panel.
class QvCharacterPanelCollisionController : public Component {
public:
    static void Describe(Class<QvCharacterPanelCollisionController>& type);

    /// Raised at every physics step for as long as the item is there.
    static Event<>& OnPropsCollision();

private:
    void FixedUpdate() override;

    bool _isCharacterPanel = false;
};

}  // namespace dollhouse
