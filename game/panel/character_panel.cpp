/*
 * Runs a strip that slides in while the camera moves, scrolls a row that may be wider than the
 * view, and reports loose items touching it. QvCharacterPanelController switches between two pages
 * and drives one tween for the panel and one for the camera root. QvCharacterPanelHScroller
 * gathers scroll steps in a target position, which LateUpdate clamps and glides to.
 * QvCharacterPanelCollisionController works apart from both and raises its event from the physics
 * step.
 */
#include "game/panel/character_panel.h"

#include "engine/assets/class.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/quests/quest.h"
#include "world/bonus/bonus_row.h"

namespace dollhouse {
namespace {

constexpr Vec3 LightPlace{0, 21.5f, 0};
constexpr float GlideTime = 0.25f;

constinit RunLocal<Event<bool>> onActiveHint;
constinit RunLocal<Event<>> onPropsCollision;

// The page object is scaled to zero and switched off, while the background loses only its
// renderer. Hide in the controller writes some of these properties directly, so a change here must
// be matched there.
void ShowPage(SceneObject& page, SpriteRenderer& background, bool shown) {
    page.GetTransform()->SetLocalScale(shown ? 1.0f : 0.0f);
    page.SetActive(shown);
    background.SetEnabled(shown);
}

}  // namespace

void QvCharacterPanelController::Describe(Class<QvCharacterPanelController>& type) {
    using Self = QvCharacterPanelController;
    type.Field("_target", &Self::_target)
        .Field("_mainPanelTransform", &Self::_mainPanelTransform)
        .Field("_showYPos", &Self::_showYPos)
        .Field("_hideYPos", &Self::_hideYPos)
        .Field("_mEase", &Self::_mEase)
        .Field("_panelMoveDuration", &Self::_panelMoveDuration)
        .Field("_cameraMoveDuration", &Self::_cameraMoveDuration)
        .Field("_cameraRoot", &Self::_cameraRoot)
        .Field("_openPanelYPos", &Self::_openPanelYPos)
        .Field("_closePanelYPos", &Self::_closePanelYPos)
        .Field("_lightRoot", &Self::_lightRoot)
        .Field("_lightSprite", &Self::_lightSprite)
        .Field("_lightSize", &Self::_lightSize)
        .Field("_horizontalScroller", &Self::_horizontalScroller)
        .Field("_backgroundPanel", &Self::_backgroundPanel)
        .Field("_horizontalBonusScroller", &Self::_horizontalBonusScroller)
        .Field("_backgroundBonusPanel", &Self::_backgroundBonusPanel)
        .Field("_horizontalBonusBoxCollider2D", &Self::_horizontalBonusBoxCollider2D)
        .Field("_bonusRow", &Self::_bonusRow)
        .Field("_hintSprite", &Self::_hintSprite)
        .Field("OnPanelShowStart", &Self::OnPanelShowStart)
        .Field("OnPanelHideStart", &Self::OnPanelHideStart)
        .Field("OnPanelOpenComplete", &Self::OnPanelOpenComplete)
        .Field("OnPanelCloseComplete", &Self::OnPanelCloseComplete)
        .Operation("ShowPanel", &Self::ShowPanel)
        .Operation("HidePanel", &Self::HidePanel)
        .Operation("ShowBonusPanel", &Self::ShowBonusPanel)
        .Operation("HideBonusPanel", &Self::HideBonusPanel)
        .Operation("OnPanelOpenCompleteTrigger", &Self::OnPanelOpenCompleteTrigger)
        .Operation("OnPanelCloseCompleteTrigger", &Self::OnPanelCloseCompleteTrigger);
}

Event<bool>& QvCharacterPanelController::OnActiveHint() {
    return *onActiveHint;
}
void QvCharacterPanelController::OnEnable() {
    Quest::OnActiveHint().Add(this, &QvCharacterPanelController::ActiveHint);
}
void QvCharacterPanelController::OnDisable() {
    Quest::OnActiveHint().Remove(this, &QvCharacterPanelController::ActiveHint);
}

void QvCharacterPanelController::Slide(float panelY, float panelTime, float cameraY, float cameraTime) {
    // Both running tweens end before new ones start, so two slides do not pull at the same
    // transform when Show and Hide interrupt each other.
    _ipTween.Kill();
    _ipTween = Tweens::LocalMoveY(_mainPanelTransform, panelY, panelTime).SetEase(_mEase);
    _camTween.Kill();
    _camTween = Tweens::LocalMoveY(_cameraRoot, cameraY, cameraTime).SetEase(_mEase);
}

void QvCharacterPanelController::Show(const Action& callback) {
    _mainPanelTransform->GetObject()->SetActive(true);
    ShowPanel();
    _isActiveCharacterPanel = true;
    // If this call interrupts Hide, the step that would have cleared the flag is lost with the
    // killed tween, so it is cleared here.
    _isClosing = false;
    Slide(_showYPos, _cameraMoveDuration, _openPanelYPos, _panelMoveDuration);
    _ipTween.OnComplete(callback);
    OnPanelShowStart.Raise();
}

// Leaves the panel object active for the slide; OnPanelCloseCompleteTrigger is what switches it
// off. Both scales and both backgrounds are restored, but a page that ShowPage made inactive stays
// inactive.
void QvCharacterPanelController::Hide(const Action& callback) {
    _horizontalBonusBoxCollider2D->SetEnabled(false);
    _horizontalScroller->GetTransform()->SetLocalScale(1);
    _horizontalBonusScroller->GetTransform()->SetLocalScale(1);
    _backgroundPanel->SetEnabled(true);
    _backgroundBonusPanel->SetEnabled(true);
    Slide(_hideYPos, _panelMoveDuration, _closePanelYPos, _cameraMoveDuration);
    _isClosing = true;
    // IsActiveCharacterPanel stays true until the slide ends. The step that clears both flags is
    // registered ahead of the caller's callback.
    _ipTween.OnComplete({this, [this] { _isActiveCharacterPanel = _isClosing = false; }}).OnComplete(callback);
    OnPanelHideStart.Raise();
}

void QvCharacterPanelController::ShowPanel() {
    ShowPage(*_horizontalScroller, *_backgroundPanel, true);
    HideBonusPanel();
}

void QvCharacterPanelController::HidePanel() {
    ShowPage(*_horizontalScroller, *_backgroundPanel, false);
}

void QvCharacterPanelController::ShowBonusPanel() {
    _isActiveBonusPanel = true;
    _horizontalBonusBoxCollider2D->SetEnabled(true);
    HidePanel();
    ShowPage(*_horizontalBonusScroller, *_backgroundBonusPanel, true);
    // Without a _hintSprite, ActiveHint is not called, so OnActiveHint is not raised from here.
    if (_hintSprite) ActiveHint(false);
}

void QvCharacterPanelController::HideBonusPanel() {
    _isActiveBonusPanel = false;
    ShowPage(*_horizontalBonusScroller, *_backgroundBonusPanel, false);
}

// The sprite is optional, but listeners hear of the change either way; CharacterPanelUI mirrors it
// on its own image.
void QvCharacterPanelController::ActiveHint(bool shown) {
    if (_hintSprite) _hintSprite->SetActive(shown);
    OnActiveHint().Raise(shown);
}

void QvCharacterPanelController::OnPanelCloseCompleteTrigger() {
    _mainPanelTransform->GetObject()->SetActive(false);
    OnPanelCloseComplete.Raise();
}

void QvCharacterPanelController::CreateLightSource() {
    // An existing light is kept, so repeating the call after Awake adds no second one.
    if (_light) return;
    _light =
        SceneObject::Create("CharactersLight", _lightRoot ? _lightRoot : _mainPanelTransform)->AddComponent<Light2D>();
    _light->GetTransform()->SetLocalPosition(LightPlace);
    _light->SetSprite(_lightSprite);
    _light->SetSize(_lightSize);
}

// Follows _target along x alone and keeps its own y and z; when x already matches, nothing is
// written.
void QvCharacterPanelController::UpdatePosition() {
    const Vec3 own = GetTransform()->Position();
    if (_target && _target->Position().x != own.x) GetTransform()->SetPosition({_target->Position().x, own.y, own.z});
}

void QvCharacterPanelHScroller::Describe(Class<QvCharacterPanelHScroller>& type) {
    using Self = QvCharacterPanelHScroller;
    type.Field("_cam", &Self::_cam)
        .Field("_leftArrow", &Self::_leftArrow)
        .Field("_rightArrow", &Self::_rightArrow)
        .Field("_borderSize", &Self::_borderSize)
        .Operation("Move", &Self::Move)
        .Operation("SetPanelSize", &Self::SetPanelSize)
        .Operation("ResetScroll", &Self::ResetScroll);
}

void QvCharacterPanelHScroller::Awake() {
    if (!_cam) _cam = Camera::Main();
    CalcPanelWidth();
}

void QvCharacterPanelHScroller::CalcPanelWidth() {
    // OrthographicSize is half the view's height, so twice it times the aspect gives the width.
    // With aspect 1.5, size 5 and border 0.5 that is 15 - 1 = 14.
    _camWidth = _cam->Aspect() * 2 * _cam->OrthographicSize() - 2 * _borderSize;
}

void QvCharacterPanelHScroller::Start() {
    // KeepAlive matters because LateUpdate retargets this one tween after it has arrived.
    _tweenMove = Tweens::LocalMove(GetTransform(), _targetPos, GlideTime).KeepAlive();
}
void QvCharacterPanelHScroller::Move(Ref<Object>, Vec3 offset) {
    _targetPos.x += offset.x;
}

// Needs _camWidth from CalcPanelWidth. The overhang is split evenly about the middle: with a view
// of 14, a size of 20 gives bounds of -3 and 3, while a size of 10 gives 0 on both sides, so the
// row cannot scroll.
void QvCharacterPanelHScroller::SetPanelSize(float size) {
    _boundMaxX = std::max(size - _camWidth, 0.0f) / 2;
    _boundMinX = -_boundMaxX;
}

void QvCharacterPanelHScroller::LateUpdate() {
    // Move adds up its steps without a limit, so clamping comes first and the arrows judge the
    // position that can be reached. The row moves right to show its left end: with bounds of -3
    // and 3, a target of 3 hides the left arrow and keeps the right one.
    BoundTargetPos();
    if (_leftArrow) _leftArrow->SetActive(_targetPos.x < _boundMaxX);
    if (_rightArrow) _rightArrow->SetActive(_targetPos.x > _boundMinX);
    if (GetTransform()->LocalPosition() != _targetPos) _tweenMove.Retarget(_targetPos);
}

void QvCharacterPanelCollisionController::Describe(Class<QvCharacterPanelCollisionController>& type) {
    type.Field("_isCharacterPanel", &QvCharacterPanelCollisionController::_isCharacterPanel);
}

Event<>& QvCharacterPanelCollisionController::OnPropsCollision() {
    return *onPropsCollision;
}

void QvCharacterPanelCollisionController::FixedUpdate() {
    const auto area = GetComponent<Collider2D>();
    if (!_isCharacterPanel || !area) return;
    const auto isLooseItem = [](Ref<Collider2D> other) {
        if (!other || other->HasTag("Player") || other->HasTag("CharacterBody")) return false;
        const auto item = other->GetComponent<QvPropsData>();
        return item && !item->isInContainer;
    };
    // The count is complete before the first event goes out, so handlers that move items do not
    // disturb the search. The event is raised once per item: two loose items give two in one step.
    for (auto count = std::ranges::count_if(area->Touching(), isLooseItem); count > 0; --count)
        OnPropsCollision().Raise();
}

}  // namespace dollhouse
