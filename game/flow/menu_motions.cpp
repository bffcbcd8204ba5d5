/*
 * Scale and move animations for the menu's logo, buttons and arrow. The logos animate once from
 * Start, the arrow and the pulsing button loop without end, and the main panel animates when one
 * of its operations is called. Where an animation can be asked for again, as on the panel and the
 * pulsing button, its tween is kept and killed before a new one starts.
 */
#include "game/flow/menu_motions.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/class.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

void LogoAppearing::Describe(Class<LogoAppearing>& type) {
    type.Field("_time", &LogoAppearing::_time);
}

void LogoAppearing::Start() {
    // Only the target scale is given, so the logo grows from whatever scale its object has in the
    // scene. An object already at 1 shows no growth.
    Tweens::Scale(GetTransform(), 1, _time).SetEase(Ease::OutBounce);
}

void LogoSkeletonC::Describe(Class<LogoSkeletonC>& type) {
    type.Field("_sa", &LogoSkeletonC::_sa)
        .Field("_animation", &LogoSkeletonC::_animation)
        .Field("_showTime", &LogoSkeletonC::_showTime);
}

void LogoSkeletonC::Start() {
    Tweens::Scale(GetTransform(), 1, _showTime).SetEase(Ease::OutBack);
    _sa->SetAnimation(_animation, false);
}

// The three tweens are left out, since they only hold what is running at the moment.
void MainPanelHandler::Describe(Class<MainPanelHandler>& type) {
    type.Field("_playButton", &MainPanelHandler::_playButton)
        .Field("_resetButton", &MainPanelHandler::_resetButton)
        .Field("_transitionButtonsPanel", &MainPanelHandler::_transitionButtonsPanel)
        .Field("_showTime", &MainPanelHandler::_showTime)
        .Field("_hideTime", &MainPanelHandler::_hideTime)
        .Field("_scaleButtons", &MainPanelHandler::_scaleButtons)
        .Field("_easeType", &MainPanelHandler::_easeType)
        .Operation("ShowTransitionButtons", &MainPanelHandler::ShowTransitionButtons)
        .Operation("ShowButtons", &MainPanelHandler::ShowButtons)
        .Operation("HideButtons", &MainPanelHandler::HideButtons);
}

// The play button is switched off at once, not shrunk, while the panel grows over `_showTime`.
// ShowButtons afterwards changes only the play button's scale and does not make it active again.
void MainPanelHandler::ShowTransitionButtons() {
    Rescale(_tweenTransitionButtons, _transitionButtonsPanel, _scaleButtons, _showTime);
    _playButton->SetActive(false);
}

// The two buttons have separate tweens, so that restarting one does not kill the other.
void MainPanelHandler::ScaleButtons(float scale, float seconds) {
    Rescale(_tweenPlayButton, _playButton, scale, seconds);
    Rescale(_tweenResetButton, _resetButton, scale, seconds);
}

// Stops the tween held in `running` and puts its replacement in the same slot, so a hide that
// interrupts a show carries on from the scale reached so far. `running` must be the slot that
// belongs to `object`, or two tweens would pull at one scale. An object that is not set gets no
// new tween.
void MainPanelHandler::Rescale(Tween& running, Ref<SceneObject> object, float scale, float seconds) const {
    running.Kill();
    if (object) running = Tweens::Scale(object->GetTransform(), scale, seconds).SetEase(_easeType);
}

void TransitionArrowController::Describe(Class<TransitionArrowController>& type) {
    type.Field("arrow", &TransitionArrowController::arrow)
        .Field("offsetTransform", &TransitionArrowController::offsetTransform)
        .Field("moveTime", &TransitionArrowController::moveTime);
}

// Swings the arrow between its starting place and the position of `offsetTransform`, taking
// `moveTime` each way. The target is read once, so moving `offsetTransform` later has no effect on
// a running hint.
void TransitionArrowController::Hint() {
    // In its parent's space, so that the arrow keeps its place when the window is resized.
    const Ref<Transform> moved = arrow->GetTransform();
    const Vec3 end = offsetTransform->Position();
    // Without a parent, local and world space are the same, so the world position serves as it is.
    Tweens::LocalMove(moved, moved->Parent() ? moved->Parent()->ToLocal(end) : end, moveTime)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void TransitionButtonHandler::Describe(Class<TransitionButtonHandler>& type) {
    type.Field("_startSscaleX", &TransitionButtonHandler::_startSscaleX)
        .Field("_startScaleY", &TransitionButtonHandler::_startScaleY)
        .Field("_endSscaleX", &TransitionButtonHandler::_endSscaleX)
        .Field("_endScaleY", &TransitionButtonHandler::_endScaleY)
        .Field("_timeScale", &TransitionButtonHandler::_timeScale)
        .Operation("Scale", &TransitionButtonHandler::Scale);
}

// Scales to the end size and back, each in `_timeScale` seconds. With 0.5 a full pulse takes one
// second. The first pulse sets out from the object's current scale, later ones from the start
// size. The old loop has to be killed first, because it would never finish and would go on writing
// the same scale.
void TransitionButtonHandler::Scale() {
    _tweenScale.Kill();
    _tweenScale = Tweens::MakeSequence(GetTransform())
                      .Append(Tweens::Scale(GetTransform(), Vec2(_endSscaleX, _endScaleY), _timeScale))
                      .Append(Tweens::Scale(GetTransform(), Vec2(_startSscaleX, _startScaleY), _timeScale))
                      .SetLoops(Tween::Forever);
}

}  // namespace dollhouse
