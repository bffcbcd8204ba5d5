/*
 * Scrolls by moving the content's anchored position under the viewport. Measure works out the
 * offset, range and view length afresh from the rectangles, and dragging, the wheel, the
 * scrollbars and gliding all end in Shift. Drag steps gather in _dragged until LateUpdate turns
 * them into a velocity, which Glide uses up once the finger is gone. The bars are brought up to
 * date last, so they show where the content ended up in this frame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"

namespace dollhouse {
namespace {

/// Rates per second at which speed is lost, an overshoot is undone, and speed follows the finger.
constexpr float Friction = 2.5f;
// An overshoot shrinks to about 37% in a fourteenth of a second.
constexpr float Spring = 14;
constexpr float Following = 20;
/// As fractions of the viewport.
constexpr float WheelStep = 0.15f;
constexpr float MostOvershoot = 0.25f;
constexpr float Negligible = 0.001f;

}  // namespace

void ScrollView::Describe(Class<ScrollView>& type) {
    type.Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("vertical", &ScrollView::_vertical)
        .Field("horizontalScrollbar", &ScrollView::_horizontalBar)
        .Field("verticalScrollbar", &ScrollView::_verticalBar)
        .Operation("SetHorizontalPosition", &ScrollView::SetHorizontalPosition)
        .Operation("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

void ScrollView::Awake() {
    UiElement::Awake();
    // The bars read from data are not yet listened to. Passing each through its own setter
    // subscribes once, as the setter removes earlier subscriptions first.
    SetHorizontalScrollbar(_horizontalBar);
    SetVerticalScrollbar(_verticalBar);
}

void ScrollView::OnDisable() {
    // A disabled view is not told that the drag ended, and a flag left set would keep it from
    // gliding later.
    _dragging = false;
    _velocity = {};
}

void ScrollView::SetHorizontalScrollbar(Ref<Scrollbar> bar) {
    if (_horizontalBar) _horizontalBar->OnValueChanged.RemoveAll(this);
    _horizontalBar = bar;
    if (bar) bar->OnValueChanged.Add(this, &ScrollView::SetHorizontalPosition);
}

void ScrollView::SetVerticalScrollbar(Ref<Scrollbar> bar) {
    if (_verticalBar) _verticalBar->OnValueChanged.RemoveAll(this);
    _verticalBar = bar;
    if (bar) bar->OnValueChanged.Add(this, &ScrollView::SetVerticalPosition);
}

// With a view from 0 to 100 and content from -50 to 250, the offset is 50 and the range 200, which
// is position 0.25. A view scaled to nothing has no inverse, so it is not measured.
ScrollView::Travel ScrollView::Measure(int axis) const {
    const Affine& viewToWorld = Viewport()->GetTransform()->LocalToWorld();
    if (!_content || viewToWorld.Determinant() == 0) return {};
    const Rect view = Viewport()->LocalRect();
    const Rect content =
        (viewToWorld.Inverse() * _content->GetTransform()->LocalToWorld()).Bounds(_content->LocalRect());
    // Content smaller than the viewport rests where its pivot says.
    const float spare = view.Size()[axis] - content.Size()[axis];
    const float rest = std::max(spare, 0.0f) * _content->Pivot()[axis];
    return {view.Min()[axis] + rest - content.Min()[axis], std::max(-spare, 0.0f), view.Size()[axis]};
}

void ScrollView::Shift(int axis, float offset) {
    Vec2 position = _content->AnchoredPosition();
    // The offset grows as the content moves left or down, hence the minus.
    position[axis] -= offset;
    _content->SetAnchoredPosition(position);
}

float ScrollView::Position(int axis) const {
    const Travel travel = Measure(axis);
    return InverseLerp(0, travel.range, travel.offset);
}

void ScrollView::SetPosition(int axis, float position) {
    if (!_content) return;
    const Travel travel = Measure(axis);
    Shift(axis, Clamp01(position) * travel.range - travel.offset);
    // Otherwise an earlier fling would carry the content away from the position just set.
    _velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEventData& event) {
    // Converting both points allows for the canvas's scale. Old minus new, because the offset
    // falls as the finger moves right or up.
    const Vec2 moved =
        Viewport()->ScreenToLocal(event.position - event.delta) - Viewport()->ScreenToLocal(event.position);
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const Travel before = Measure(axis);
        Travel after = before;
        after.offset += moved[axis];
        // Beyond an end the content follows ever more reluctantly.
        const float further = std::abs(after.Overshoot()) - std::abs(before.Overshoot());
        float lost = 0;
        if (further > 0) {
            // The total overshoot approaches a quarter of the view without passing it. In a view
            // of 100, going 50 beyond an end moves the content only 25 * (1 - exp(-1)), about
            // 15.8. On the way back nothing is lost.
            const float room = MostOvershoot * before.view - std::abs(before.Overshoot());
            lost = further - (room > 0 ? room * (1 - std::exp(-further / (2 * MostOvershoot * before.view))) : 0);
        }
        const float step = moved[axis] - std::copysign(lost, moved[axis]);
        Shift(axis, step);
        _dragged[axis] += step;
    }
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    _dragging = false;
}

void ScrollView::OnScroll(float notches) {
    const int axis = _vertical ? 1 : 0;
    const Travel travel = Measure(axis);
    // Also keeps the division by the range below from dividing by zero.
    if (!Scrolls(axis) || travel.range == 0) return;
    // With a view of 100, a range of 200 and an offset of 50, one notch up leads to 65 / 200 =
    // 0.325. SetPosition clamps, so the wheel does not overshoot.
    SetPosition(axis, (travel.offset + (axis == 1 ? notches : -notches) * WheelStep * travel.view) / travel.range);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    // A finger that rests before lifting adds no movement, so the velocity fades and the content
    // is not flung.
    if (_dragging && seconds > 0) _velocity = Lerp(_velocity, _dragged / seconds, Following * seconds);
    _dragged = {};
    for (int axis : {0, 1}) {
        if (Scrolls(axis) && !_dragging) Glide(axis, seconds);
    }
    ShowBar(0, _horizontalBar);
    ShowBar(1, _verticalBar);
}

void ScrollView::Glide(int axis, float seconds) {
    const Travel travel = Measure(axis);
    const float overshoot = travel.Overshoot();
    const float negligible = Negligible * travel.view;
    // In a view of 1000 the pull starts above an overshoot of 0.1, and one below 1 is removed in a
    // single step.
    const bool beyond = std::abs(overshoot) > negligible / 10;
    _velocity[axis] *= std::exp(-(beyond ? 3 * Spring : Friction) * seconds);
    if (std::abs(_velocity[axis]) < 10 * negligible) _velocity[axis] = 0;

    float step = _velocity[axis] * seconds;
    // The exponential makes the pull independent of the frame rate: two half steps leave as much
    // overshoot as one whole step.
    if (beyond) step -= std::abs(overshoot) < negligible ? overshoot : overshoot * (1 - std::exp(-Spring * seconds));
    Shift(axis, step);
}

void ScrollView::ShowBar(int axis, Ref<Scrollbar> bar) const {
    if (!bar) return;
    const Travel travel = Measure(axis);
    const bool needed = travel.range > Negligible * travel.view;
    if (bar->GetObject()->IsActiveSelf() != needed) bar->GetObject()->SetActive(needed);
    // A view of 100 with a range of 200 fills a third of the bar. The range is above zero here,
    // since the bar is needed.
    if (needed) bar->Display(travel.offset / travel.range, travel.view / (travel.view + travel.range));
}

}  // namespace dollhouse
