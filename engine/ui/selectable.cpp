/*
 * Counts the fingers that press a control and eases a dip between 0 and 1 from that count each
 * frame; the shown scale is derived from the dip. A press counts only while the control and every
 * enabled canvas group from its own object up to the root are interactable. A release is counted
 * regardless, so a control switched off in mid-press still lets go.
 */
#include "engine/ui/selectable.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace dollhouse {
namespace {

constexpr float DipSeconds = 0.06f;
constexpr float RiseSeconds = 0.12f;

}  // namespace

void Selectable::Describe(Class<Selectable>& type) {
    type.Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("disabledColor", &Selectable::_disabledColor)
        .Field("pressedScale", &Selectable::_pressedScale)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        const auto* group = EnabledComponent<CanvasGroup>(*at->GetObject());
        if (group && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    ++_fingers;
    _dipping = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // The floor matters when the press was refused, since its release would otherwise take the
    // count to -1.
    _fingers = std::max(0, _fingers - 1);
}

void Selectable::OnDisable() {
    _fingers = 0;
    _dip = 0;
    _dipping = false;
}

void Selectable::LateUpdate() {
    const bool down = _dipping || IsPressed();
    _dip = MoveTowards(_dip, down ? 1.0f : 0.0f, Time::RealDelta() / (down ? DipSeconds : RiseSeconds));
    // MoveTowards lands exactly on its target, so a short tap holds the dip until it has gone
    // fully down.
    if (_dip == 1) _dipping = false;
    if (const Ref<Graphic> graphic = TargetGraphic())
        graphic->SetStateTint(_interactable ? Color::White() : _disabledColor);
}

void Button::Describe(Class<Button>& type) {
    type.Field("OnClick", &Button::OnClick);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace dollhouse
