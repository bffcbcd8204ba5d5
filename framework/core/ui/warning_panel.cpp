/*
 * Builds a message box step by step: Show makes a panel and triggers its entrance, then chained
 * setters switch on the parts they fill. Buttons, the background tap, the timer and the static
 * Hide end in HideMessage, which gives up the instance, triggers the exit and destroys the object
 * after a pause. A panel without its template is flagged as empty, and setters check that flag
 * before touching parts. Endless progress runs as a routine of the panel, so it is stopped before
 * a measured value is set.
 */
#include "framework/core/ui/warning_panel.h"

#include "engine/animation/animator.h"
#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "framework/core/catched_exception.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/do_smooth_instruction.h"
#include "framework/core/ui/click_handlers.h"
#include "framework/core/ui/small_components.h"

namespace dollhouse {

namespace {

constexpr float ClosingSeconds = 0.5f;

}  // namespace

void WarningPanel::Describe(Class<WarningPanel>& type) {
    type.Field("animator", &WarningPanel::animator)
        .Field("tigle_text", &WarningPanel::tigle_text)
        .Field("warning_text", &WarningPanel::warning_text)
        .Field("toggle", &WarningPanel::toggle)
        .Field("toggle_text", &WarningPanel::toggle_text)
        .Field("image", &WarningPanel::image)
        .Field("process_indicator", &WarningPanel::process_indicator)
        .Field("accept_button", &WarningPanel::accept_button)
        .Field("cancel_button", &WarningPanel::cancel_button);
}

Ref<WarningPanel> WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Dropping the instance first makes room for a new panel; an older one stays open, but the
    // static Hide() no longer reaches it.
    SetInstance(nullptr);
    if (!CheckUIAgent(TemplateName, !layer_above_fade)) {
        CheckAgent();
        Instance()->is_empty_template = true;
        return Instance();
    }
    const Ref<WarningPanel> panel = Instance();
    if (isOrderedView && !layer_above_fade) OrderedViewsManager::AddView(panel);
    panel->Trigger("Show");
    return panel;
}

Ref<WarningPanel> WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetMessage(std::move(message));
}

void WarningPanel::Hide() {
    if (Instance()) Instance()->HideMessage();
}

Ref<WarningPanel> WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetImage(Resources::Load<Sprite>("Nointernet"), true);
}

Ref<WarningPanel> WarningPanel::SetToggle(std::string toggle_message, const Handler<bool>& on_toggle, bool def_value) {
    if (is_empty_template) return this;
    toggle->GetObject()->SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return this;
    // Old handlers go before SetOn and the new one comes after it, so setting the default value
    // calls neither.
    toggle->OnValueChanged.Clear();
    toggle->SetOn(def_value);
    if (on_toggle) toggle->OnValueChanged.Add(on_toggle);
    return Write(toggle_text, std::move(toggle_message));
}

Ref<WarningPanel> WarningPanel::SetImage(std::shared_ptr<Sprite> sprite, bool isBlinking) {
    if (is_empty_template) return this;
    image->GetObject()->SetActive(true);
    image->SetSprite(std::move(sprite));
    const auto handler = image->GetObject()->GetOrAddComponent<PointerClickHandler>();
    // Removing this panel's earlier handler keeps a second SetImage from raising the accept click
    // twice on one tap.
    handler->click.RemoveAll(this);
    handler->OnClick({this, &WarningPanel::OnImageClick});
    if (isBlinking) SetEndlessImageBlinking();
    return this;
}

Ref<WarningPanel> WarningPanel::SetEndlessProgress(bool with_rotation) {
    if (endless_process_enabled || !process_indicator) return this;
    process_indicator->GetObject()->SetActive(true);
    if (with_rotation) process_indicator->GetObject()->AddComponent<EndlessRotation>();
    // A hidden panel only records the flag below; OnVisibilityChanged starts the routine once the
    // panel is shown.
    if (GetObject()->IsActiveInHierarchy()) StartRoutine(EndlessIndicatorAction(process_indicator));
    endless_process_enabled = true;
    return this;
}

Ref<WarningPanel> WarningPanel::OnAccept(const Action& on_accept, bool close_on_accept) {
    if (is_empty_template) return this;
    accept_button->GetObject()->SetActive(true);
    Listen(accept_button->OnClick, on_accept, close_on_accept);
    return this;
}

Ref<WarningPanel> WarningPanel::OnCancel(const Action& on_cancel, bool cloase_on_cancel) {
    if (is_empty_template) return this;
    cancel_button->GetObject()->SetActive(true);
    Listen(cancel_button->OnClick, on_cancel, cloase_on_cancel);
    return this;
}

Ref<WarningPanel> WarningPanel::OnFadeClick(const Action& on_fade_click, bool close_on_click) {
    // Listen alone does not take back an earlier closing. Removing it here lets OnFadeClick({},
    // false) after ShowPleaseWait() keep the box open on a background tap.
    click_on_fade.Remove(this, &WarningPanel::Close);
    Listen(click_on_fade, on_fade_click, close_on_click);
    return this;
}

Ref<WarningPanel> WarningPanel::HideMessage(float delay) {
    // A delay of -10 or less calls off a pending close, while one such as -5 closes on the next
    // Update.
    close_delay = delay > -10 ? std::optional(delay) : std::nullopt;
    return this;
}

void WarningPanel::HideMessage() {
    // Several routes may close the same panel, such as a button and the timer; only the first gets
    // past this line.
    if (std::exchange(disposed, true)) return;
    // A newer panel may have become the instance, and closing an older one must not clear it.
    if (Instance() == this) SetInstance(nullptr);
    if (is_empty_template) return Destroy(this);
    Trigger("Hide");
    DelayedCallHandler::Invoke({this, &WarningPanel::DestroySelf}, ClosingSeconds, true, true);
}

void WarningPanel::SetProgress(float percent) {
    if (is_empty_template) return;
    Catching("Warning Panel progress", [&] {
        LeaveEndlessMode();
        process_indicator->GetObject()->SetActive(true);
        process_indicator->SetFillAmount(percent);
    });
}

void WarningPanel::HideProgressIndicator() {
    if (!process_indicator) return;
    LeaveEndlessMode();
    process_indicator->GetObject()->SetActive(false);
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
    // Tells whether a toggle exists, not whether it is visible: one hidden by an empty label still
    // answers true.
    value = toggle && toggle->IsOn();
    return static_cast<bool>(toggle);
}

void WarningPanel::SetEndlessImageBlinking() {
    if (is_empty_template) return;
    // Starts from the present alpha: an opaque picture heads for 0.25, a translucent one for 1.
    const float alpha = image->GetColor().a;
    StartRoutine(DoSmoothInstruction(alpha, alpha == 1 ? 0.25f : 1, 1, {image, &Image::SetAlpha})
                     .SetUnscaleTime(true)
                     .SetLoop(-1, true));
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    const bool wasActive = GetObject()->IsActiveSelf();
    // A closing panel that is still active stays so until it is destroyed, but once hidden it is
    // not brought back.
    GetObject()->SetActive(visible && (wasActive || !disposed));
    if (!visible || disposed) return;
    SetInstance(this);
    if (wasActive) return;
    Trigger("Show");
    if (endless_process_enabled) StartRoutine(EndlessIndicatorAction(process_indicator));
}

Routine WarningPanel::EndlessIndicatorAction(Ref<Image> fillImage) {
    // Mirrored while it empties, so that the gap seems to chase the fill round.
    while (true) {
        // A cycle of two seconds: phase 0.5 gives a fill of 0.5 while growing, 1 a full one, and
        // 1.5 again 0.5, now shrinking and mirrored.
        const auto phase = static_cast<float>(std::fmod(Time::RealNow(), 2.0));
        fillImage->SetFillAmount(1 - std::abs(phase - 1));
        fillImage->GetTransform()->SetLocalScale(Vec2(phase < 1 ? 1 : -1, 1));
        co_await NextFrame();
    }
}

void WarningPanel::Update() {
    if (!close_delay) return;
    // Tested before the subtraction, so a delay of 0 survives the first Update and closes on a
    // later one.
    if (*close_delay < 0) HideMessage();
    *close_delay -= Time::RealDelta();
}

Ref<WarningPanel> WarningPanel::Write(Ref<Text> element, std::string text) {
    if (is_empty_template) return this;
    element->GetObject()->SetActive(true);
    element->SetText(std::move(text));
    return this;
}

void WarningPanel::Listen(Event<>& event, const Action& action, bool closes) {
    if (action) event.Add(action);
    if (!closes) return;
    // Removing and adding again moves the closing behind the newest action: OnAccept(a) then
    // OnAccept(b) runs a, b, Close.
    event.Remove(this, &WarningPanel::Close);
    event.Add(this, &WarningPanel::Close);
}

void WarningPanel::Trigger(const std::string& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void WarningPanel::LeaveEndlessMode() {
    if (!std::exchange(endless_process_enabled, false)) return;
    Destroy(process_indicator->GetComponent<EndlessRotation>());
    // This ends the image blinking too, since that runs as a routine of the same panel.
    StopAllRoutines();
}

void WarningPanel::DestroySelf() {
    OrderedViewsManager::RemoveView(this);
    Destroy(GetObject());
}

}  // namespace dollhouse
