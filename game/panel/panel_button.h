#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace dollhouse {

class CharacterPanelUI;

/// Opens and closes the character panel, and rides up and down with it. Taking anything out of the panel, or picking
/// up an item anywhere, closes it too.
class ButtonCharacterPanelController : public Component, public IPointerClickHandler {
public:
    static void Describe(Class<ButtonCharacterPanelController>& type);

    /// Neither does anything while the button is moving.
    void Open();
    void Close();
    void CloseButton();
    /// Closes the panel if it shows the bonus page.
    void HideAllPanel();
    /// Starts the pulse that invites a press.
    void Scale();
    void ScaleButton(int) { Scale(); }
    /// Flashes, again and again until the panel is open.
    void Hint();

    void OnPointerClick(const PointerEventData&) override { _isOpen ? Close() : Open(); }

    Event<> OnOpenEvent;
    Event<> OnCloseEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void StopPulse();
    void MoveTo(float y, Color color, float crossAngle, float seconds);

    Ref<RectTransform> _target;
    Ref<Transform> _crossTarget;
    Ref<Image> _coloredImage;
    Ref<CharacterPanelUI> _characterPanelUI;
    Ref<Image> _fadeImage;
    float _fadeDuration = 1;
    float _fadeDelay = 10;
    float _openTweenDuration = 1;
    float _closeTweenDuration = 0.5f;
    /// Named for what a press does: the "close" values are those of the open panel.
    float _closePosition = 0;
    Color _closeColor;
    float _openPosition = 0;
    Color _openColor;
    float _scaleOpenButton = 1.15f;
    float _durationOpenButton = 0.5f;

    Tween _scaleTween;
    Tween _moveYTween;
    bool _process = false;
    bool _isOpen = false;
};

}  // namespace dollhouse
