#pragma once

#include <optional>
#include <string>

#include "engine/scene/transform.h"
#include "engine/ui/anchor.h"

namespace dollhouse {

/// A rectangle anchored in its parent's. It drives the object's Transform, whose origin is the pivot; moving the
/// Transform moves the anchored position in turn, so either may be set or tweened.
///
/// Anchors are fractions of the parent's rectangle and the pivot a fraction of this one, from the lower left.
class RectTransform final : public Component {
public:
    static void Describe(Class<RectTransform>& type);

    /// A new object with a rectangle, centred in its parent.
    static Ref<RectTransform> Create(std::string name, Ref<Transform> parent = {});

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }

    /// Each of these leaves the other values as they are, so the rectangle may move.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    void SetSize(Vec2 size);
    /// Covers the parent, less the margins.
    void Stretch(Margins margins = {});

    /// In the object's own space, where the pivot is (0, 0).
    Rect LocalRect() const { return _placedAt ? _rect : Measure(ParentRect()); }
    Vec2 Size() const { return LocalRect().Size(); }
    /// On an overlay canvas these are screen pixels.
    Rect WorldRect() const { return GetTransform()->LocalToWorld().Bounds(LocalRect()); }
    /// The parent object's rectangle, if it has one.
    Ref<RectTransform> Parent() const;

    /// Conversions through the canvas that the rectangle is on.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;

protected:
    void Awake() override { Place(); }
    void OnParentChanged() override { Place(); }
    void OnTransformChanged() override;

private:
    Rect ParentRect() const;
    Rect Measure(const Rect& parent) const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void Inset(Margins margins);
    void Place();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    std::optional<Vec2> _position;  ///< until set, the object's own position stands in
    std::optional<Vec2> _placedAt;  ///< the local position that agrees with the values above
    Rect _rect;
};

}  // namespace dollhouse
