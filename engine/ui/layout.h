#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace dollhouse {

/// Arranges the object and everything below it now. Every canvas does this by itself at the end of each frame.
void RebuildLayout(Ref<Transform> root);

/// Overrides what a layout would make of its object.
class LayoutElement final : public UiElement {
public:
    static void Describe(Class<LayoutElement>& type);

    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Its share of a group's spare room, against 1 for each other child of a group that expands.
    std::optional<float> flexible;
    bool ignoreLayout = false;
};

/// Sizes its rectangle to what its text, picture or layout group prefers.
class ContentSizeFitter final : public UiElement {
public:
    static void Describe(Class<ContentSizeFitter>& type);

    /// Axis 0 is the width, 1 the height.
    void Fit(int axis);

    bool fitWidth = false;
    bool fitHeight = false;
};

/// Sets its active children side by side, driving their anchors and positions.
class LayoutGroup : public UiElement, public IPreferredSize {
public:
    static void Describe(Class<LayoutGroup>& type);

    void Rebuild() { RebuildLayout(GetTransform()); }
    /// Places the children along one axis: 0 is x, 1 is y.
    void Arrange(int axis);

    float PreferredWidth() const override { return Preferred(0); }
    float PreferredHeight() const override { return Preferred(1); }

    float spacing = 0;
    Margins padding;
    Anchor alignment = Anchor::TopLeft;
    /// Whether the group sizes the children, starting from what they prefer; otherwise they keep their sizes.
    bool controlSize = true;
    /// Whether the children share out the spare room.
    bool expand = true;

protected:
    explicit LayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    float Preferred(int axis) const;
    float Wanted(const RectTransform& child, int axis) const;
    float Share(const RectTransform& child) const;
    void Put(RectTransform& child, int axis, float start, float room) const;

    int _mainAxis;
};

/// From left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace dollhouse
