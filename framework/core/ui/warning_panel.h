#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/agent_object.h"
#include "framework/core/ui/ordered_views.h"

namespace dollhouse {

class Animator;

/// A message box that shows only the parts it is given:
///     WarningPanel::Show("Start again?")->OnAccept(restart)->OnCancel();
/// The instance is the newest open panel. Without its template every setter does nothing.
class WarningPanel final : public AgentObject<WarningPanel>, public IOrderedView, public IPointerClickHandler {
public:
    static constexpr std::string_view TemplateName = "WarningPanel";

    static void Describe(Class<WarningPanel>& type);

    /// Always a new panel. Only one below the fade can be an ordered view.
    static Ref<WarningPanel> Show(bool layer_above_fade, bool isOrderedView);
    static Ref<WarningPanel> Show(std::string message, bool layer_above_fade, bool isOrderedView);
    static Ref<WarningPanel> Show(std::string message) { return Show(std::move(message), false, false); }
    static void Hide();
    static bool IsShown() { return static_cast<bool>(Instance()); }

    static Ref<WarningPanel> ShowUpdateApplication();
    /// Answers the open panel, unchanged, if there is one.
    static Ref<WarningPanel> ShowWarningTryLater(bool layer_above_fade = false, bool isOrderedView = false);
    static Ref<WarningPanel> ShowPleaseWait(bool layer_above_fade = false, bool externalLink = false);
    static Ref<WarningPanel> ShowNoConnection(bool layer_above_fade = false, bool isOrderedView = false);

    Ref<WarningPanel> SetMessage(std::string text) { return Write(warning_text, std::move(text)); }
    Ref<WarningPanel> SetTitle(std::string text) { return Write(tigle_text, std::move(text)); }
    /// An empty label hides the toggle.
    Ref<WarningPanel> SetToggle(std::string toggle_message, const Handler<bool>& on_toggle = {},
                                bool def_value = false);
    /// A tap on the picture counts as accepting.
    Ref<WarningPanel> SetImage(std::shared_ptr<Sprite> sprite, bool isBlinking = false);
    Ref<WarningPanel> SetEndlessProgress(bool with_rotation);
    Ref<WarningPanel> OnAccept(const Action& on_accept = {}, bool close_on_accept = true);
    Ref<WarningPanel> OnCancel(const Action& on_cancel = {}, bool cloase_on_cancel = true);
    Ref<WarningPanel> OnFadeClick(const Action& on_fade_click = {}, bool close_on_click = true);
    /// Closes after this many seconds of real time.
    Ref<WarningPanel> HideMessage(float delay);

    /// Starts closing; the panel is destroyed half a second later.
    void HideMessage();
    /// From 0 to 1.
    void SetProgress(float percent);
    void HideProgressIndicator();
    bool TryGetToggleValue(bool& value) const;
    void SetEndlessImageBlinking();

    void OnVisibilityChanged(bool visible) override;
    /// A tap on the dimmed background; the card in front of it keeps its own.
    void OnPointerClick(const PointerEventData&) override { click_on_fade.Raise(); }

private:
    static Routine EndlessIndicatorAction(Ref<Image> fillImage);

    void Update() override;
    Ref<WarningPanel> Write(Ref<Text> element, std::string text);
    /// Adds the action and, last and only once, the closing.
    void Listen(Event<>& event, const Action& action, bool closes);
    void Trigger(const std::string& trigger);
    void LeaveEndlessMode();
    void OnImageClick() { accept_button->OnClick.Raise(); }
    void OnAcceptUpdate();
    void Close() { HideMessage(); }
    void DestroySelf();

    Ref<Animator> animator;
    Ref<Text> tigle_text;
    Ref<Text> warning_text;
    Ref<Toggle> toggle;
    Ref<Text> toggle_text;
    Ref<Image> image;
    Ref<Image> process_indicator;
    Ref<Button> accept_button;
    Ref<Button> cancel_button;
    Event<> click_on_fade;
    bool is_empty_template = false;
    bool endless_process_enabled = false;
    std::optional<float> close_delay;
    bool disposed = false;
};

}  // namespace dollhouse
