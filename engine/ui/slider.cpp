/*
 * Converts between a finger's place on a track and a value, and shows the value by driving
 * anchors. FractionAt turns a screen point into a fraction, the slider or scroll bar makes its
 * value of that, and Show writes it back to the parts through Span. FractionAt and Span both flip
 * a reversed direction, so the subclasses reckon from the track's start throughout.
 */
#include "engine/ui/slider.h"

#include "engine/assets/class.h"

namespace dollhouse {

EnumNames<SlideDirection> NamesOf(SlideDirection) {
    return {{"LeftToRight", SlideDirection::LeftToRight},
            {"RightToLeft", SlideDirection::RightToLeft},
            {"BottomToTop", SlideDirection::BottomToTop},
            {"TopToBottom", SlideDirection::TopToBottom}};
}

void SlidingControl::Describe(Class<SlidingControl>& type) {
    type.Field("direction", &SlidingControl::_direction)
        .Field("handle", &SlidingControl::_handle)
        .Field("OnValueChanged", &SlidingControl::OnValueChanged);
}

void SlidingControl::SetDirection(SlideDirection direction) {
    _direction = direction;
    Show();
}

void SlidingControl::SetHandle(Ref<RectTransform> handle) {
    _handle = handle;
    Show();
}

float SlidingControl::FractionAt(Vec2 screenPoint) const {
    // Anchors are fractions of the parent, so the finger has to be measured against the same
    // rectangle that Span divides.
    const Ref<RectTransform> track = _handle && _handle->Parent() ? _handle->Parent() : GetRect();
    const Rect rect = track->LocalRect();
    const float fraction =
        InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], track->ScreenToLocal(screenPoint)[Axis()]);
    return IsReversed() ? 1 - fraction : fraction;
}

void SlidingControl::Span(Ref<RectTransform> part, float from, float to) const {
    if (!part) return;
    Vec2 min(0, 0), max(1, 1);
    // From 0 to 0.25 on a reversed track becomes the anchors 0.75 to 1; the ends swap so that min
    // stays below max.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part->SetAnchors(min, max);
}

void Slider::Describe(Class<Slider>& type) {
    type.Field("value", &Slider::_value)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("fill", &Slider::_fill)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounding comes before the limits, so the value stays in range even if they are not whole:
    // with a maximum of 2.5, 2.5 rounds to 3 and is brought back to 2.5.
    _value = std::max(_min, std::min(_max, _wholeNumbers ? std::round(value) : value));
    Show();
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
    _min = min;
    _max = max;
    _wholeNumbers = wholeNumbers;
    // Applies the new limits to the old value, and notifies if they move it.
    SetValue(_value);
}

void Slider::SetFill(Ref<RectTransform> fill) {
    _fill = fill;
    Show();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) SetValue(Lerp(_min, _max, FractionAt(event.position)));
}

void Slider::Show() {
    const float fraction = InverseLerp(_min, _max, _value);
    Span(_fill, 0, fraction);
    Span(_handle, fraction, fraction);
}

void Scrollbar::Display(float value, float size) {
    _value = Clamp01(value);
    _size = Clamp01(size);
    Show();
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The handle starts at value * (1 - size). With value 0.5 and size 0.2 it covers 0.4 to 0.6: a
    // finger at 0.45 grips it at 0.05 and nothing jumps. A finger at 0.9 misses it, so the grip
    // becomes the middle, 0.1, and the drag moves the value to (0.9 - 0.1) / 0.8 = 1.
    _grip = FractionAt(event.position) - _value * (1 - _size);
    if (_grip >= 0 && _grip <= _size) return;
    _grip = _size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    if (!IsInteractable()) return;
    const float before = _value;
    Display(InverseLerp(0, 1 - _size, FractionAt(event.position) - _grip), _size);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Scrollbar::Show() {
    const float start = _value * (1 - _size);
    Span(_handle, start, start + _size);
}

}  // namespace dollhouse
