/*
 * Sizes and places the objects under a root, one axis at a time. ArrangeTree walks from the top
 * down, and at each object the fitter settles the length before the group hands that length out to
 * the children. Preferred sizes come the other way: a group asks its children, which may be groups
 * themselves, and combines the answers. No result is stored between passes, so a rebuild works
 * from the current rectangles and settings.
 */
#include "engine/ui/layout.h"

#include "engine/assets/class.h"

namespace dollhouse {
namespace {

// The first source that answers wins. The group is asked before other sources, so a panel with
// both a group and a picture is measured by its children.
float PreferredSize(const SceneObject& object, int axis) {
    if (const auto* element = EnabledComponent<LayoutElement>(object)) {
        if (const auto size = axis == 0 ? element->preferredWidth : element->preferredHeight) return *size;
    }
    const IPreferredSize* source = EnabledComponent<LayoutGroup>(object);
    if (!source) source = EnabledComponent<IPreferredSize>(object);
    if (!source) return 0;
    return axis == 0 ? source->PreferredWidth() : source->PreferredHeight();
}

// Measuring and placing both go through this filter, so they agree on which children count.
template <class Visit>
void ForEachArranged(const LayoutGroup& group, Visit visit) {
    for (const Ref<Transform>& child : group.GetTransform()->Children()) {
        const SceneObject& object = *child->GetObject();
        const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
        const auto* element = EnabledComponent<LayoutElement>(object);
        if (rect && object.IsActiveSelf() && !(element && element->ignoreLayout)) visit(*rect);
    }
}

// SizeDelta is relative to the anchors, so the change in length is added to it. With a delta of
// -20 and a size of 280, asking for 200 gives a delta of -100.
void SetLength(RectTransform& rect, int axis, float length) {
    Vec2 delta = rect.SizeDelta();
    delta[axis] += length - rect.Size()[axis];
    rect.SetSizeDelta(delta);
}

void ArrangeTree(const Transform& transform, int axis) {
    const SceneObject& object = *transform.GetObject();
    if (auto* fitter = EnabledComponent<ContentSizeFitter>(object)) fitter->Fit(axis);
    if (auto* group = EnabledComponent<LayoutGroup>(object)) group->Arrange(axis);
    for (const Ref<Transform>& child : transform.Children()) {
        if (child->GetObject()->IsActiveSelf()) ArrangeTree(*child, axis);
    }
}

}  // namespace

// Widths first, because the height that a text needs depends on its width.
void RebuildLayout(Ref<Transform> root) {
    ArrangeTree(*root, 0);
    ArrangeTree(*root, 1);
}

void LayoutElement::Describe(Class<LayoutElement>& type) {
    type.Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexible", &LayoutElement::flexible)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void ContentSizeFitter::Describe(Class<ContentSizeFitter>& type) {
    type.Field("fitWidth", &ContentSizeFitter::fitWidth).Field("fitHeight", &ContentSizeFitter::fitHeight);
}

void ContentSizeFitter::Fit(int axis) {
    if (axis == 0 ? fitWidth : fitHeight) SetLength(*GetRect(), axis, PreferredSize(*GetObject(), axis));
}

void LayoutGroup::Describe(Class<LayoutGroup>& type) {
    type.Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("alignment", &LayoutGroup::alignment)
        .Field("controlSize", &LayoutGroup::controlSize)
        .Field("expand", &LayoutGroup::expand)
        .Operation("Rebuild", &LayoutGroup::Rebuild);
}

float LayoutGroup::Wanted(const RectTransform& child, int axis) const {
    return controlSize ? PreferredSize(*child.GetObject(), axis) : child.SizeDelta()[axis];
}

// A flexible value counts even in a group that does not expand, and 0 keeps a child out of the
// sharing.
float LayoutGroup::Share(const RectTransform& child) const {
    const auto* element = EnabledComponent<LayoutElement>(*child.GetObject());
    if (element && element->flexible) return *element->flexible;
    return expand ? 1 : 0;
}

// The gap is 0 before the first child and the spacing from then on. Children of 40 and 60 with
// spacing 10 and padding of 5 on each side give 120 along the main axis and 70 across it.
float LayoutGroup::Preferred(int axis) const {
    float total = 0;
    float gap = 0;
    ForEachArranged(*this, [&](const RectTransform& child) {
        const float wanted = Wanted(child, axis);
        total = axis == _mainAxis ? total + std::exchange(gap, spacing) + wanted : std::max(total, wanted);
    });
    return total + padding.Total()[axis];
}

void LayoutGroup::Arrange(int axis) {
    const float room = GetRect()->Size()[axis] - padding.Total()[axis];
    // Anchor fractions run upwards while y is counted from the top, hence the flip.
    const float lean = axis == 0 ? FractionOf(alignment).x : 1 - FractionOf(alignment).y;
    float start = axis == 0 ? padding.left : padding.top;

    if (axis != _mainAxis) {
        ForEachArranged(*this, [&](RectTransform& child) {
            const float length = expand ? room : std::min(room, Wanted(child, axis));
            Put(child, axis, start + (room - length) * lean, length);
        });
        return;
    }

    // The gaps start one spacing short, so three children get two.
    float wanted = 0, shares = 0, gaps = -spacing;
    ForEachArranged(*this, [&](const RectTransform& child) {
        wanted += Wanted(child, axis);
        shares += Share(child);
        gaps += spacing;
    });
    const float spare = room - gaps - wanted;
    // Children wanting 100 and 300 with spacing 10 in a room of 210 are squeezed by 0.5, to 50 and
    // 150. Children that keep their own sizes run over instead.
    const float squeeze = spare < 0 && controlSize && wanted > 0 ? Clamp01((room - gaps) / wanted) : 1;
    const float perShare = spare > 0 && shares > 0 ? spare / shares : 0;
    start += (room - gaps - wanted * squeeze - perShare * shares) * lean;
    ForEachArranged(*this, [&](RectTransform& child) {
        const float length = Wanted(child, axis) * squeeze + Share(child) * perShare;
        Put(child, axis, start, length);
        start += length + spacing;
    });
}

// `start` counts from the left or from the top.
void LayoutGroup::Put(RectTransform& child, int axis, float start, float room) const {
    // With both anchors in the top left corner, SizeDelta is the size itself and y grows more
    // negative downwards. A start of 10 and a height of 40 with a central pivot put y at -30.
    child.SetAnchors({0, 1}, {0, 1});
    Vec2 size = child.SizeDelta();
    if (controlSize) size[axis] = room;
    child.SetSizeDelta(size);

    const Vec2 lean = FractionOf(alignment);
    Vec2 position = child.AnchoredPosition();
    if (axis == 0) {
        position.x = start + (room - size.x) * lean.x + size.x * child.Pivot().x;
    } else {
        position.y = -(start + (room - size.y) * (1 - lean.y) + size.y * (1 - child.Pivot().y));
    }
    child.SetAnchoredPosition(position);
}

}  // namespace dollhouse
