#pragma once

#include "engine/ui/selectable.h"

namespace dollhouse {

/// The way in which a slider's or a scroll bar's value grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

EnumNames<SlideDirection> NamesOf(SlideDirection);

/// A control whose handle the finger moves along the handle's parent. The handle's anchors are driven.
class SlidingControl : public Selectable, public IDragHandler {
public:
    static void Describe(Class<SlidingControl>& type);

    SlidingControl() { SetPressedScale(1); }

    void SetDirection(SlideDirection direction);
    void SetHandle(Ref<RectTransform> handle);

    Event<float> OnValueChanged;

protected:
    void OnEnable() override { Show(); }
    virtual void Show() = 0;

    /// How far along the track the finger is: 0 at its start, 1 at its end.
    float FractionAt(Vec2 screenPoint) const;
    /// Anchors a part between two fractions of its parent.
    void Span(Ref<RectTransform> part, float from, float to) const;

    Ref<RectTransform> _handle;

private:
    int Axis() const { return _direction >= SlideDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const {
        return _direction == SlideDirection::RightToLeft || _direction == SlideDirection::TopToBottom;
    }

    SlideDirection _direction = SlideDirection::LeftToRight;
};

/// Chooses a number in a range.
class Slider final : public SlidingControl {
public:
    static void Describe(Class<Slider>& type);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetRange(float min, float max, bool wholeNumbers = false);
    /// A part that reaches from the start to the value.
    void SetFill(Ref<RectTransform> fill);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Show() override;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;
};

/// Shows and moves the visible part of a scroll view. Its value runs from 0 to 1.
class Scrollbar final : public SlidingControl {
public:
    float Value() const { return _value; }
    /// `size` is the handle's length as a fraction of the track. Nobody is notified.
    void Display(float value, float size);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Show() override;

    float _value = 0;
    float _size = 0.2f;
    float _grip = 0;  ///< from the handle's start to the finger
};

}  // namespace dollhouse
