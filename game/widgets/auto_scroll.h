#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace dollhouse {

class ScrollView;

namespace UI {

/// Turns the pages of the scroll view on its object, round and round.
class AutoScroll : public Component {
public:
    /// Wired in the scene; carries the page turned to.
    using AutoScrollEvent = Event<int>;

    static void Describe(Class<AutoScroll>& type);

    AutoScrollEvent onScroll;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { autoScroll.Stop(); }

private:
    Routine TurnPages();
    void Rewind();

    float interval = 0;
    float animationDuration = 1;
    bool oneWay = false;
    bool showMultiple = false;
    bool resetOnEnable = true;
    int currentItem = 0;
    int itemAmount = 0;
    Ref<ScrollView> scrollRect;
    RoutineHandle autoScroll;
};

}  // namespace UI

}  // namespace dollhouse
