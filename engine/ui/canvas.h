#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace dollhouse {

enum class RenderMode {
    Overlay,  ///< covers the screen; its world units are screen pixels
    World,    ///< stands in the world, as large as its rectangle and scale make it, seen by the main camera
};

/// How an overlay's reference size is fitted to the screen.
enum class ScreenMatch {
    Expand,  ///< the canvas is never smaller than the reference
    Width,
    Height,
    Pixels,  ///< not scaled
};

EnumNames<RenderMode> NamesOf(RenderMode);
EnumNames<ScreenMatch> NamesOf(ScreenMatch);

/// The root of a screen. What is below it is drawn in hierarchy order and touched in the reverse order.
/// All are drawn over the world, unlit, and overlays over world canvases; among overlays the higher sorting order is on
/// top, among world canvases the nearer. A canvas inside another takes the outer one's mode and scale, and has its own
/// place in that order.
class Canvas final : public UiElement {
public:
    static void Describe(Class<Canvas>& type);

    /// The enabled canvases from bottom to top, until the next call.
    static const std::vector<Ref<Canvas>>& InOrder();

    RenderMode Mode() const { return Root()._mode; }
    void SetMode(RenderMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Vec2 ReferenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vec2 size);
    void SetScreenMatch(ScreenMatch match);

    /// Screen pixels for each unit of an overlay.
    float ScaleFactor() const;
    Affine WorldToScreen() const;
    /// Sizes an overlay to the screen. This is done every frame and whenever the screen changes.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Root() const;

    RenderMode _mode = RenderMode::Overlay;
    int _sortingOrder = 0;
    Vec2 _referenceSize{800, 600};
    ScreenMatch _match = ScreenMatch::Expand;
};

/// Fades, or closes to touches, everything from its object down.
class CanvasGroup final : public UiElement {
public:
    static void Describe(Class<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Without this the controls below still take touches from what lies under them, but do not answer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Without this touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Cuts off, for the eye and the finger, whatever of its descendants lies outside its upright rectangle.
class Mask final : public UiElement {};

}  // namespace dollhouse
