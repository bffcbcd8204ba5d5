/*
 * Brings panels in and out by tweening their scale or anchored position. A tweened shower claims
 * the panel with Begin, starts a tween, and frees the claim when the tween completes, through
 * Finish or FinishHidden. A claim taken without a tween to end it would block every later request,
 * so tests that may refuse stand before Begin. PanelMultiShower passes requests on to its list.
 * UIPanelOverHider keeps no claim and kills the running tween instead.
 */
#include "game/widgets/panel_showers.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

namespace {

// The scale a hidden panel is left at, and so the one from which the next Show grows.
constexpr float HiddenScale = 0.01f;

}  // namespace

void PanelShower::Describe(Class<PanelShower>& type) {
    type.Operation("Show", &PanelShower::Show).Operation("Hide", &PanelShower::Hide);
}

void TweenedPanelShower::Describe(Class<TweenedPanelShower>& type) {
    type.Field("_target", &TweenedPanelShower::_target).Field("_duration", &TweenedPanelShower::_duration);
}

// Ends a hiding motion for the showers that work by scale: it frees the claim and switches the
// panel's object off, so their Show must switch it on again.
void TweenedPanelShower::FinishHidden() {
    Finish();
    Target()->GetObject()->SetActive(false);
}

void PanelScaleShower::Describe(Class<PanelScaleShower>& type) {
    type.Field("_hideAtStart", &PanelScaleShower::_hideAtStart)
        .Operation("ShowImmediatly", &PanelScaleShower::ShowImmediatly)
        .Operation("HideImmediatly", &PanelScaleShower::HideImmediatly);
}

// Hides without a tween, so the panel is not seen shrinking when the scene opens.
void PanelScaleShower::Start() {
    if (_hideAtStart) HideImmediatly();
}

void PanelScaleShower::Show() {
    if (!Begin()) return;
    // The object is switched on before the tween starts, so that the growth can be seen.
    Target()->GetObject()->SetActive(true);
    // Ends other tweens on this transform, which would pull the scale against the new one.
    Tweens::Kill(Target()->GetTransform());
    Tweens::Scale(Target()->GetTransform(), 1, _duration)
        .SetEase(Ease::InQuad)
        .OnComplete({this, &PanelScaleShower::Finish});
}

void PanelScaleShower::Hide() {
    if (!Begin()) return;
    Tweens::Kill(Target()->GetTransform());
    Tweens::Scale(Target()->GetTransform(), HiddenScale, _duration)
        .SetEase(Ease::InQuad)
        .OnComplete({this, &PanelScaleShower::FinishHidden});
}

void PanelScaleShower::ShowImmediatly() {
    Target()->GetObject()->SetActive(true);
    Target()->GetTransform()->SetLocalScale(1);
    // Frees the claim, so that a Hide straight afterwards is accepted.
    Finish();
}

void PanelScaleShower::HideImmediatly() {
    Target()->GetTransform()->SetLocalScale(HiddenScale);
    FinishHidden();
}

void PanelBubleShower::Show() {
    // The active test comes first: were Begin called for a panel already shown, the claim would be
    // taken with no tween to release it. A panel still shrinking is active too, so Show is dropped
    // then as well.
    if (Target()->GetObject()->IsActiveSelf() || !Begin()) return;
    Target()->GetObject()->SetActive(true);
    Tweens::Scale(Target()->GetTransform(), 1, _duration)
        .SetEase(Ease::OutElastic)
        .OnComplete({this, &PanelBubleShower::Finish});
}

void PanelBubleShower::Hide() {
    // The mirror of Show: an inactive panel is refused before the claim is taken.
    if (!Target()->GetObject()->IsActiveSelf() || !Begin()) return;
    // Hiding takes half the time of showing: a _duration of 0.4 gives 0.2.
    Tweens::Scale(Target()->GetTransform(), HiddenScale, _duration / 2)
        .SetEase(Ease::Linear)
        .OnComplete({this, &PanelBubleShower::FinishHidden});
}

EnumNames<PanelShowerFromSide::Direction> NamesOf(PanelShowerFromSide::Direction) {
    using enum PanelShowerFromSide::Direction;
    return {{"None", None}, {"Left", Left}, {"Right", Right}, {"Up", Up}, {"Down", Down}};
}

void PanelShowerFromSide::Describe(Class<PanelShowerFromSide>& type) {
    type.Field("HideTo", &PanelShowerFromSide::HideTo)
        .Field("_ease", &PanelShowerFromSide::_ease)
        .Field("_hideAtStart", &PanelShowerFromSide::_hideAtStart)
        .Operation("ShowImmediatly", &PanelShowerFromSide::ShowImmediatly)
        .Operation("HideImmediatly", &PanelShowerFromSide::HideImmediatly);
}

void PanelShowerFromSide::Start() {
    if (_hideAtStart) HideImmediatly();
}

void PanelShowerFromSide::Show() {
    if (Begin()) SlideTo({0, 0});
}

void PanelShowerFromSide::Hide() {
    // The place is worked out at each request, so a panel that has been resized still clears its
    // own width or height.
    const Vec2 place = HiddenPlace();
    // With no direction, or a size of zero along it, the hidden place is the shown one. Such a
    // request ends here, before Begin. The squared length is compared with a tiny bound, which
    // spares a square root.
    if (Dot(place, place) >= 1e-10f && Begin()) SlideTo(place);
}

void PanelShowerFromSide::HideImmediatly() {
    Target()->SetAnchoredPosition(HiddenPlace());
    Finish();
}

// The shown place is {0, 0}, and the hidden one lies a full panel size away: a panel 300 wide that
// hides to the left goes to {-300, 0}.
Vec2 PanelShowerFromSide::HiddenPlace() const {
    const Vec2 size = Target()->Size();
    switch (HideTo) {
        case Direction::Left:
            return {-size.x, 0};
        case Direction::Right:
            return {size.x, 0};
        case Direction::Up:
            return {0, size.y};
        case Direction::Down:
            return {0, -size.y};
        default:
            return {0, 0};
    }
}

// Both directions end in Finish and not FinishHidden, so the object stays active off screen.
// Callers must hold the claim from Begin.
void PanelShowerFromSide::SlideTo(Vec2 place) {
    Tweens::AnchoredMove(Target(), place, _duration).SetEase(_ease).OnComplete({this, &PanelShowerFromSide::Finish});
}

void PanelMultiShower::Describe(Class<PanelMultiShower>& type) {
    type.Field("_panelShowers", &PanelMultiShower::_panelShowers);
}

void PanelMultiShower::Show() {
    for (Ref<PanelShower> shower : _panelShowers) {
        // Empty entries in the list are skipped. Each shower decides for itself whether to take
        // the request, so some may move while others drop it.
        if (shower) shower->Show();
    }
}

void PanelMultiShower::Hide() {
    for (Ref<PanelShower> shower : _panelShowers) {
        if (shower) shower->Hide();
    }
}

void UIPanelOverHider::Describe(Class<UIPanelOverHider>& type) {
    type.Field("_hidePanelPosition", &UIPanelOverHider::_hidePanelPosition)
        .Field("_showDuration", &UIPanelOverHider::_showDuration)
        .Field("_hideDuration", &UIPanelOverHider::_hideDuration)
        .Operation("Show", &UIPanelOverHider::Show)
        .Operation("Hide", &UIPanelOverHider::Hide)
        .Operation("ShowImmediatly", &UIPanelOverHider::ShowImmediatly)
        .Operation("HideImmediatly", &UIPanelOverHider::HideImmediatly);
}

// Every move of this class goes through here, so a slide under way cannot carry the panel off
// again after a new request.
Ref<RectTransform> UIPanelOverHider::Halted() {
    const auto rect = GetComponent<RectTransform>();
    Tweens::Kill(rect);
    return rect;
}

void UIPanelOverHider::SlideTo(Vec2 place, float seconds) {
    Tweens::AnchoredMove(Halted(), place, seconds).SetEase(Ease::InOutQuad);
}

}  // namespace dollhouse
