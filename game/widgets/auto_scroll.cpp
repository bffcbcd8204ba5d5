/*
 * Turns the pages of a horizontal scroll view on a timer. Awake finds the view and counts its
 * pages, OnEnable starts the TurnPages routine if there is more than one, and OnDisable stops it
 * through the stored handle. currentItem holds the page for the next turn and outlives a disable
 * unless resetOnEnable is set.
 */
#include "game/widgets/auto_scroll.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace dollhouse {

namespace UI {

void AutoScroll::Describe(Class<AutoScroll>& type) {
    type.Field("onScroll", &AutoScroll::onScroll)
        .Field("interval", &AutoScroll::interval)
        .Field("animationDuration", &AutoScroll::animationDuration)
        .Field("oneWay", &AutoScroll::oneWay)
        .Field("showMultiple", &AutoScroll::showMultiple)
        .Field("resetOnEnable", &AutoScroll::resetOnEnable)
        .Field("currentItem", &AutoScroll::currentItem);
}

void AutoScroll::Awake() {
    scrollRect = GetComponent<ScrollView>();
    Rewind();
    const Ref<Transform> content = scrollRect->Content()->GetTransform();
    // Counted before any copies are added, so it stands for the original pages and also bounds the
    // loop below while the content grows.
    itemAmount = content->ChildCount();
    if (!oneWay || itemAmount < 2) return;
    for (int i = 0; i < (showMultiple ? itemAmount : 1); ++i) Instantiate(content->Child(i), content);
}

void AutoScroll::OnEnable() {
    if (resetOnEnable) currentItem = 0;
    if (itemAmount > 1) autoScroll = StartRoutine(TurnPages());
}

Routine AutoScroll::TurnPages() {
    while (true) {
        // Spreads the pages evenly from 0 to 1: four pages lie at 0, 1/3, 2/3 and 1. OnEnable's
        // test for more than one page keeps the divisor above zero.
        const float position = static_cast<float>(currentItem) / static_cast<float>(itemAmount - 1);
        const Tween turn = Tweens::Property(scrollRect, &ScrollView::HorizontalPosition,
                                            &ScrollView::SetHorizontalPosition, position, animationDuration);
        // Raised as the turn begins and before the increment, so listeners get the page being
        // turned to.
        onScroll.Raise(currentItem);
        if (++currentItem > itemAmount && oneWay) {
            turn.OnComplete({this, &AutoScroll::Rewind});
            currentItem = 1;
        } else {
            currentItem %= itemAmount;
        }
        // The interval runs from the start of the turn, so it includes the animation time.
        co_await WaitRealSeconds(interval);
    }
}

void AutoScroll::Rewind() {
    scrollRect->SetHorizontalPosition(0);
}

}  // namespace UI

}  // namespace dollhouse
