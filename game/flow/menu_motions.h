#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace dollhouse {

class SkeletonGraphic;

/// Bounces up to its full size.
class LogoAppearing : public Component {
public:
    static void Describe(Class<LogoAppearing>& type);

protected:
    void Start() override;

private:
    float _time = 1;
};

/// Springs up to its full size while its skeleton plays once.
class LogoSkeletonC : public Component {
public:
    static void Describe(Class<LogoSkeletonC>& type);

protected:
    void Start() override;

private:
    Ref<SkeletonGraphic> _sa;
    std::string _animation;
    float _showTime = 0.5f;
};

/// Grows and shrinks the main menu's buttons.
class MainPanelHandler : public Component {
public:
    static void Describe(Class<MainPanelHandler>& type);

    /// Trades the play button for the floors' buttons.
    void ShowTransitionButtons();
    void ShowButtons() { ScaleButtons(_scaleButtons, _showTime); }
    void HideButtons() { ScaleButtons(0, _hideTime); }

private:
    void ScaleButtons(float scale, float seconds);
    void Rescale(Tween& running, Ref<SceneObject> object, float scale, float seconds) const;

    Ref<SceneObject> _playButton;
    Ref<SceneObject> _resetButton;
    Ref<SceneObject> _transitionButtonsPanel;
    float _showTime = 0;
    float _hideTime = 0;
    float _scaleButtons = 1;
    Ease _easeType = Ease::OutQuad;
    Tween _tweenTransitionButtons;
    Tween _tweenPlayButton;
    Tween _tweenResetButton;
};

/// Nudges an arrow to and fro, inviting the child to another floor.
class TransitionArrowController : public Component {
public:
    static void Describe(Class<TransitionArrowController>& type);

    void Hint();

protected:
    void Start() override { Hint(); }

private:
    Ref<SceneObject> arrow;
    Ref<Transform> offsetTransform;
    float moveTime = 1;
};

/// Makes a floor's button pulse.
class TransitionButtonHandler : public Component {
public:
    static void Describe(Class<TransitionButtonHandler>& type);

    void Scale();

protected:
    void Start() override { Scale(); }

private:
    float _startSscaleX = 1;
    float _startScaleY = 1;
    float _endSscaleX = 1;
    float _endScaleY = 1;
    float _timeScale = 1;
    Tween _tweenScale;
};

}  // namespace dollhouse
