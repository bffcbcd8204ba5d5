/*
 * Keeps a rectangle's anchored values and its object's local position in agreement, in both
 * directions. Setters store a value and call Place, which measures against the parent, writes the
 * local position and passes a change of rectangle on to the children. When something else moves
 * the Transform, OnTransformChanged works the anchored position back out. _placedAt holds the last
 * agreed local position and tells the two cases apart.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/class.h"
#include "engine/ui/canvas.h"

namespace dollhouse {
namespace {

Vec2 ReadFraction(const DataNode& data) {
    return data.IsString() ? FractionOf(detail::ReadEnum<Anchor>(data)) : data.AsVec2();
}

// Without a canvas, world positions are taken as screen positions.
Affine ToScreen(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.GetComponentInParent<Canvas>(Search::IncludeInactive);
    return (canvas ? canvas->WorldToScreen() : Affine()) * rect.GetTransform()->LocalToWorld();
}

}  // namespace

// The shorthands only fill in fields and do not call Place; the values take effect when Awake
// does. Margins are worked out from the anchors and pivot held at that moment.
void RectTransform::Describe(Class<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivotFraction", &RectTransform::_pivot)
        .Field("position", &RectTransform::_position)
        .Field("size", &RectTransform::_sizeDelta)
        .Shorthand("pivot", [](RectTransform& self, const DataNode& data) { self._pivot = ReadFraction(data); })
        .Shorthand("anchor", [](RectTransform& self,
                                const DataNode& data) { self._anchorMin = self._anchorMax = ReadFraction(data); })
        .Shorthand("stretch",
                   [](RectTransform& self, const DataNode& data) {
                       const std::string& axes = data.AsString();
                       if (axes != "x" && axes != "y" && axes != "both") data.Fail(R"(expected "x", "y" or "both")");
                       for (int axis : {0, 1}) {
                           // Stretching along "x" skips axis 1, and the reverse; "both" skips
                           // neither.
                           if (axes == (axis == 0 ? "y" : "x")) continue;
                           self._anchorMin[axis] = 0;
                           self._anchorMax[axis] = 1;
                           self._sizeDelta[axis] = 0;
                       }
                   })
        .Shorthand("margins", [](RectTransform& self, const DataNode& data) { self.Inset(Margins::FromData(data)); })
        .Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Operation("SetSizeDelta", &RectTransform::SetSizeDelta);
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Transform> parent) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

Vec2 RectTransform::AnchoredPosition() const {
    if (_position) return *_position;
    return GetObject() ? Vec2(GetTransform()->LocalPosition()) : Vec2();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // An unset position differs from every value, so the first call places the rectangle even at
    // (0, 0).
    if (std::exchange(_position, position) != position) Place();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) Place();
}

void RectTransform::SetSize(Vec2 size) {
    // The inverse of Measure: in a parent 400 wide with anchors at 0 and 1, a width of 300 becomes
    // a delta of -100.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::Stretch(Margins margins) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    // Inset skips axes whose anchors coincide, so the anchors must be set before it.
    Inset(margins);
    Place();
}

// Only along the axes on which the anchors are apart.
void RectTransform::Inset(Margins margins) {
    const Vec2 low(margins.left, margins.bottom);
    Vec2 position = AnchoredPosition();
    for (int axis : {0, 1}) {
        if (_anchorMin[axis] == _anchorMax[axis]) continue;
        _sizeDelta[axis] = -margins.Total()[axis];
        // Margins of 10 on the left and 30 on the right with a central pivot give a delta of -40
        // and a position of 10 - 20 = -10.
        position[axis] = low[axis] + _sizeDelta[axis] * _pivot[axis];
    }
    _position = position;
}

Ref<RectTransform> RectTransform::Parent() const {
    const Ref<Transform> parent = GetObject() ? GetTransform()->Parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return ToScreen(*this).Inverse().Point(screenPoint);
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
    return ToScreen(*this).Point(localPoint);
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> parent = Parent();
    return parent ? parent->LocalRect() : Rect();
}

// The pivot is the origin. In a parent 200 wide, anchors at 0.25 and 0.75 with a delta of 20 give
// a width of 120, from -60 to 60 around a central pivot.
Rect RectTransform::Measure(const Rect& parent) const {
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::OnTransformChanged() {
    const Vec2 local(GetTransform()->LocalPosition());
    // A move made by Place finds its own value here and changes nothing.
    if (std::exchange(_placedAt, local) != local) _position = local - AnchorPoint(ParentRect());
}

void RectTransform::Place() {
    if (!GetObject()) return;
    const bool first = !_placedAt;
    if (first) WatchTransform();

    const Rect parent = ParentRect();
    const Rect before = std::exchange(_rect, Measure(parent));
    _position = AnchoredPosition();
    // Must be stored before the Transform moves, or OnTransformChanged would take this move for
    // one from outside.
    _placedAt = AnchorPoint(parent) + *_position;
    Transform& transform = *GetTransform();
    transform.SetLocalPosition({*_placedAt, transform.LocalPosition().z});

    // Children depend on this rectangle's size and pivot, not on where it stands, so a plain move
    // stops here.
    if (!first && before == _rect) return;
    for (const Ref<Transform>& child : transform.Children()) {
        if (const auto rect = child->GetComponent<RectTransform>()) rect->Place();
    }
}

}  // namespace dollhouse
