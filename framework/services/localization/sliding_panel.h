#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/services/localization/lang_button.h"

namespace dollhouse {

/// The list of languages, which slides out from its parent's origin and scrolls to the current one.
class SlidingPanel : public Component {
public:
    static void Describe(Class<SlidingPanel>& type);

    virtual void Init();
    /// Shows the panel if it is hidden, and hides it if it is shown.
    void ShowMenu();
    Vec2 GetSlidingTarget(bool show, Ref<RectTransform> t) const {
        return show ? t->Size() * slide_direction : Vec2(0, 0);
    }
    float GetScrollPos(int active_item) const;
    void ScrollToActive(float pos);
    void OnStopMove() { isMoving = false; }

protected:
    void Awake() override;
    void Start() override { Init(); }

private:
    bool default_hidden = true;
    bool sliderShown = false;
    bool isMoving = false;
    Ref<RectTransform> Slider;
    /// An arrow that is turned round while the panel shows.
    Ref<RectTransform> Rotator;
    Ref<ScrollView> scroller;
    Vec2 slide_direction{0, 0};
    float sliderDeuration = 0.5f;
    std::vector<Ref<LangToggle>> children;
};

}  // namespace dollhouse
