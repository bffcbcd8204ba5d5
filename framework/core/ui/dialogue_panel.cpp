/*
 * Opens and closes a panel by scaling it between 0 and 1, with its objects switched on before it
 * grows and off after it has shrunk. ShowPannel is the way in; it records the wanted state, then
 * runs a tween or jumps to the end. A panel with external links also registers as an ordered view
 * while open, and that registration can call back and close it, so the recorded state is checked
 * again after it.
 */
#include "framework/core/ui/dialogue_panel.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "framework/core/do_smooth_instruction.h"

namespace dollhouse {

void DialoguePanel::Describe(Class<DialoguePanel>& type) {
    type.Field("OnVisibleChanged", &DialoguePanel::OnVisibleChanged)
        .Field("pannel", &DialoguePanel::pannel)
        .Field("blocker", &DialoguePanel::blocker)
        .Field("anim_duration", &DialoguePanel::anim_duration)
        .Field("contains_external_links", &DialoguePanel::contains_external_links)
        .Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view)
        .Field("order_of_view", &DialoguePanel::order_of_view)
        .Operation("ShowPannel", &DialoguePanel::ShowPannel)
        .Operation("TogglePannel", &DialoguePanel::TogglePannel)
        .Operation("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // Taps on the blocker count only after the animation and one frame more. Asked at 10.0 with a
    // duration of 0.2 and a frame of 0.02, the panel ignores them up to 10.22.
    timeAllowBlocker = Time::RealNow() + anim_duration + Time::RealDelta();
    if (!IsAlive()) return;
    // A tween still running the other way would fight over the scale, and an unfinished closing
    // could switch off a panel just reopened.
    showRoutine.Stop();
    if (!use_tween) return NoTweenAction(param);
    // The objects stay active until the tween completes, or the shrinking would not be seen.
    if (!param) return TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
    ActivateView();
    // Registering under a higher view has already closed it again.
    if (pannelVisible) TweenAnimation(true, {});
}

void DialoguePanel::ActivateView() {
    // Kept for comparison, because CreateLink can lead through OnVisibilityChanged to
    // ShowPannel(false). The objects must then stay off.
    const bool wanted = pannelVisible;
    CreateLink();
    if (pannelVisible == wanted) ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::BlockerClick() {
    if (timeAllowBlocker < Time::RealNow()) OnBlockerClick();
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    if (!disable_on_overlap_view) {
        ActivatePanelObjects(visible);
    } else if (!visible) {
        // In this mode a later call with true does nothing, so the panel has to be opened anew.
        ShowPannel(false, true);
    }
}

void DialoguePanel::OnEnable() {
    blocker_handler->OnClick({this, &DialoguePanel::BlockerClick});
}

void DialoguePanel::OnDisable() {
    if (blocker_handler) blocker_handler->click.Remove(this, &DialoguePanel::BlockerClick);
    // A disabled panel must not go on covering other ordered views.
    DestroyLink();
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
    if (!IsAlive()) return complete();
    const Ref<Transform> panel = pannel->GetTransform();
    // With the object inactive there is nothing to animate, so the scale jumps to its end and the
    // completion still runs.
    if (!GetObject()->IsActiveInHierarchy()) {
        panel->SetLocalScale(show ? 1 : 0);
        return complete();
    }
    const Handler<float> scale(panel, [panel](float value) { panel->SetLocalScale(value); });
    // Starting from the present scale avoids a jump: closed at 0.6 while opening, the panel
    // shrinks from 0.6. Unscaled time lets it move while the game is paused.
    showRoutine = StartRoutine(DoSmoothInstruction(panel->LocalScale().x, show ? 1 : 0, anim_duration, scale)
                                   .SetUnscaleTime(true)
                                   .OnComplete(std::move(complete)));
}

void DialoguePanel::NoTweenAction(bool show) {
    if (!IsAlive()) return;
    pannel->GetTransform()->SetLocalScale(show ? 1 : 0);
    show ? ActivateView() : DeactivateView();
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->GetObject()->SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged.Raise(param);
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

}  // namespace dollhouse
