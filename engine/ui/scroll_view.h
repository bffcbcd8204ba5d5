#pragma once

#include <algorithm>

#include "engine/ui/slider.h"

namespace dollhouse {

/// Lets a finger, the wheel or a bar move content that is larger than its viewport. The content glides on after a
/// flick and springs back from beyond its ends. It is cut off only if the viewport has a Mask.
class ScrollView final : public UiElement, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Class<ScrollView>& type);

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    /// By default the view's own rectangle.
    Ref<RectTransform> Viewport() const { return _viewport ? _viewport : GetRect(); }
    void SetViewport(Ref<RectTransform> viewport) { _viewport = viewport; }

    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }
    /// A bar's object is active only while there is something to scroll.
    void SetHorizontalScrollbar(Ref<Scrollbar> bar);
    void SetVerticalScrollbar(Ref<Scrollbar> bar);

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float HorizontalPosition() const { return Position(0); }
    float VerticalPosition() const { return Position(1); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(float notches) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// Along one axis, in the viewport's units.
    struct Travel {
        float offset = 0;  ///< how far the viewport's low edge is past the content's
        float range = 0;   ///< the offset at which the high edges meet
        float view = 0;

        float Overshoot() const { return offset - std::clamp(offset, 0.0f, range); }
    };

    void LateUpdate() override;
    bool Scrolls(int axis) const { return _content && (axis == 0 ? _horizontal : _vertical); }
    Travel Measure(int axis) const;
    void Shift(int axis, float offset);
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    void Glide(int axis, float seconds);
    void ShowBar(int axis, Ref<Scrollbar> bar) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    Ref<Scrollbar> _horizontalBar;
    Ref<Scrollbar> _verticalBar;
    bool _dragging = false;
    Vec2 _dragged;  ///< in this frame
    Vec2 _velocity;
};

}  // namespace dollhouse
