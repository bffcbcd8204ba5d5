/*
 * Slides the language list between its parent's origin and an offset of its own size, turning an
 * arrow and scrolling to the current language on the way. Awake finds the parts and Init, called
 * from Start, collects the toggles and sets the resting state. ShowMenu then flips sliderShown and
 * starts the routines, whose end clears isMoving.
 */
#include "framework/services/localization/sliding_panel.h"

#include <algorithm>

#include "engine/assets/class.h"
#include "framework/core/do_smooth_instruction.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/vyr_debug.h"
#include "framework/services/localization/languages.h"

namespace dollhouse {

void SlidingPanel::Describe(Class<SlidingPanel>& type) {
    type.Field("default_hidden", &SlidingPanel::default_hidden)
        .Field("Rotator", &SlidingPanel::Rotator)
        .Field("scroller", &SlidingPanel::scroller)
        .Field("slide_direction", &SlidingPanel::slide_direction)
        .Field("sliderDeuration", &SlidingPanel::sliderDeuration)
        .Operation("ShowMenu", &SlidingPanel::ShowMenu);
}

void SlidingPanel::Awake() {
    Slider = GetComponent<RectTransform>();
    // A scroller set through the described field is kept; the search among the children is only a
    // fallback.
    if (!scroller) scroller = GetComponentInChildren<ScrollView>();
}

void SlidingPanel::Init() {
    if (scroller) {
        children = scroller->Content()->GetComponentsInChildren<LangToggle>();
    } else {
        // The panel still slides without a scroller, but ShowMenu then skips the scrolling.
        VyrDebugExtensions::Warning(VyrDebug::Localization, "SlidingPanel have no ScrollRect in childrens");
    }
    if (Rotator) Rotator->GetTransform()->SetLocalRotation(0);
    isMoving = false;
    sliderShown = !default_hidden;
    if (default_hidden) GetTransform()->SetLocalPosition({0, 0, 0});
}

void SlidingPanel::ShowMenu() {
    // Stops the slide under way, so that two routines do not set the same position. The new one
    // starts from wherever the panel and the arrow are now.
    if (isMoving) StopAllRoutines();
    sliderShown = !sliderShown;
    if (sliderShown && scroller) {
        const auto active =
            std::ranges::find(children, Languages::GetLanguage(), [](Ref<LangToggle> toggle) { return toggle->lang; });
        if (active != children.end()) {
            const float pos = GetScrollPos(static_cast<int>(active - children.begin()));
            // The position is worked out now but applied through NextFrameCall.
            NextFrameCall::Add({this, [this, pos] { ScrollToActive(pos); }});
        }
    }
    isMoving = true;
    // Shared by both routines, which run for the same time; the first to end clears isMoving.
    const Action stop(this, &SlidingPanel::OnStopMove);
    if (Rotator) {
        const Ref<Transform> arrow = Rotator->GetTransform();
        const Handler<float> turn(arrow, &Transform::SetLocalRotation);
        StartRoutine(DoSmoothInstruction(arrow->LocalRotation(), sliderShown ? 180.0f : 0.0f, sliderDeuration, turn)
                         .OnComplete(stop));
    }
    if (Slider) {
        // Shown with a size of 300 by 400 and a direction of (0, -1), the target is (0, -400);
        // hidden, it is the origin.
        const Vec3 target(GetSlidingTarget(sliderShown, Slider), 0);
        const Handler<Vec3> move(GetTransform(), &Transform::SetLocalPosition);
        StartRoutine(
            DoSmoothInstruction(GetTransform()->LocalPosition(), target, sliderDeuration, move).OnComplete(stop));
    }
}

float SlidingPanel::GetScrollPos(int active_item) const {
    // Item 2 of 5 gives 2 / 4 = 0.5, and the last item gives 1. Fewer than two items give 1, which
    // avoids dividing by zero.
    return children.size() < 2 ? 1 : static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    // The vertical axis is reversed: the first item, at 0, gets position 1. The scroller must be
    // set, which ShowMenu checks before it schedules this.
    if (scroller->IsVertical()) scroller->SetVerticalPosition(1 - pos);
    if (scroller->IsHorizontal()) scroller->SetHorizontalPosition(pos);
}

}  // namespace dollhouse
