/*
 * Connects taps, buttons and toggles to the behaviours built on them. The tap base filters by the
 * control's state and passes the rest to Click, while the button and toggle bases subscribe a
 * virtual method to their control's event in Awake. A subclass that overrides Awake must call the
 * base one, or its references stay empty and its method is not called.
 */
#include "framework/core/ui/click_handlers.h"

#include "engine/animation/animator.h"
#include "engine/assets/class.h"
#include "framework/core/ui/screen_geometry.h"

namespace dollhouse {

namespace {

/// Lets the control animate while the game is paused, and about its middle.
void PrepareControl(Ref<RectTransform> rect, bool centerPivot) {
    // Scaled time may stand still during a pause, and an animator that follows it would freeze.
    if (const auto animator = rect->GetComponent<Animator>()) animator->SetUnscaledTime(true);
    if (centerPivot) RectTransformUtils::CenterPivot(rect);
}

}  // namespace

void PointerClickBase::OnPointerClick(const PointerEventData& event) {
    // An object without a selectable control passes its taps on.
    if (!selectable || selectable->IsInteractable()) Click(event);
}

void PointerClickHandler::Describe(Class<PointerClickHandler>& type) {
    type.Field("click", &PointerClickHandler::click);
}

Ref<PointerClickHandler> PointerClickHandler::OnClick(const Handler<PointerEventData>& handler) {
    click.Add(handler);
    // Returning the handler itself lets calls be chained.
    return this;
}

void ButtonClickHandler::Describe(Class<ButtonClickHandler>& type) {
    type.Field("center_pivot", &ButtonClickHandler::center_pivot);
}

void ButtonClickHandler::Awake() {
    // The object must carry a Button, since the result is used at once without a test.
    button = GetComponent<Button>();
    rectTransform = button->GetRect();
    button->OnClick.Add(this, &ButtonClickHandler::OnButtonClick);
    PrepareControl(rectTransform, center_pivot);
}

void ToggleButton::Describe(Class<ToggleButton>& type) {
    type.Field("center_pivot", &ToggleButton::center_pivot).Operation("SetToggle", &ToggleButton::SetToggle);
}

void ToggleButton::Awake() {
    toggle = GetComponent<Toggle>();
    rectTransform = toggle->GetRect();
    toggle->OnValueChanged.Add(this, &ToggleButton::OnValueChanged);
    PrepareControl(rectTransform, center_pivot);
}

}  // namespace dollhouse
