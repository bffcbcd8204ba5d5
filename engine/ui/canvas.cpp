/*
 * Keeps the list of enabled canvases in drawing order and fits overlay canvases to the screen.
 * OnEnable enters a canvas in the list and listens for resizing; OnDisable undoes both. Settings
 * of the outermost canvas decide the scale for those nested in it, so ScaleFactor and FitToScreen
 * both go through Root.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/assets/class.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace dollhouse {
namespace {

constinit RunLocal<std::vector<Ref<Canvas>>> enabledCanvases;

bool IsBelow(const Ref<Canvas>& a, const Ref<Canvas>& b) {
    const auto rank = [](const Canvas& canvas) {
        const bool overlay = canvas.Mode() == RenderMode::Overlay;
        // World canvases come before overlays, the greatest depth first, then by sorting order.
        // Overlays all rank 0 for depth, so sorting order alone decides between them.
        return std::tuple(overlay, overlay ? 0 : -canvas.GetTransform()->Depth(), canvas.SortingOrder());
    };
    return rank(*a) < rank(*b);
}

}  // namespace

EnumNames<RenderMode> NamesOf(RenderMode) {
    return {{"Overlay", RenderMode::Overlay}, {"World", RenderMode::World}};
}

EnumNames<ScreenMatch> NamesOf(ScreenMatch) {
    return {{"Expand", ScreenMatch::Expand},
            {"Width", ScreenMatch::Width},
            {"Height", ScreenMatch::Height},
            {"Pixels", ScreenMatch::Pixels}};
}

void Canvas::Describe(Class<Canvas>& type) {
    type.Field("mode", &Canvas::_mode)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("referenceSize", &Canvas::_referenceSize)
        .Field("match", &Canvas::_match);
}

const std::vector<Ref<Canvas>>& Canvas::InOrder() {
    // An insertion sort: stable, and unlike std::stable_sort it takes no memory.
    auto& all = *enabledCanvases;
    // The part before `next` is sorted already. upper_bound places a canvas after its equals, so
    // ties keep their order from call to call. The result is the live list itself, which changes
    // as canvases are enabled or disabled.
    for (auto next = all.begin(); next != all.end(); ++next) {
        std::rotate(std::upper_bound(all.begin(), next, *next, IsBelow), next, next + 1);
    }
    return all;
}

void Canvas::SetMode(RenderMode mode) {
    _mode = mode;
    // Changing to World leaves size and scale as they were, since FitToScreen then returns at
    // once.
    FitToScreen();
}

void Canvas::SetReferenceSize(Vec2 size) {
    _referenceSize = size;
    FitToScreen();
}

void Canvas::SetScreenMatch(ScreenMatch match) {
    _match = match;
    FitToScreen();
}

const Canvas& Canvas::Root() const {
    // The search starts at the parent, or the canvas would find itself and recurse without end.
    // Without an object yet, it is its own root.
    const Ref<Transform> parent = GetObject() ? GetTransform()->Parent() : nullptr;
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(Search::IncludeInactive) : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root._mode == RenderMode::World || root._match == ScreenMatch::Pixels) return 1;
    // On a 1200 by 800 screen, a reference of 800 by 600 gives 1.5 by width and 1.33 by height.
    // Expand takes the smaller, so that the whole reference fits. The floor of 1 prevents division
    // by zero.
    const float byWidth = Screen::Size().x / std::max(root._referenceSize.x, 1.0f);
    const float byHeight = Screen::Size().y / std::max(root._referenceSize.y, 1.0f);
    if (root._match == ScreenMatch::Expand) return std::min(byWidth, byHeight);
    return root._match == ScreenMatch::Width ? byWidth : byHeight;
}

Affine Canvas::WorldToScreen() const {
    const Ref<Camera> camera = Mode() == RenderMode::World ? Camera::Main() : nullptr;
    // An overlay already lies in screen pixels, so it gets the identity, as does a world canvas
    // while there is no main camera.
    return camera ? camera->View() : Affine();
}

void Canvas::FitToScreen() {
    if (!GetObject() || _mode != RenderMode::Overlay || &Root() != this) return;
    const float scale = ScaleFactor();
    RectTransform& rect = *GetRect();
    rect.SetPivot({0.5f, 0.5f});
    // Size times scale fills the screen: at 1.33, 1200 by 800 pixels become 900 by 600 units. The
    // centred pivot is what lets the position below be the middle of the screen.
    rect.SetSize(Screen::Size() / scale);
    Transform& transform = *GetTransform();
    transform.SetLocalScale(scale);
    transform.SetPosition({Screen::Size() / 2.0f, transform.Depth()});
}

void Canvas::OnEnable() {
    enabledCanvases->push_back(this);
    Screen::OnResized().Add(this, &Canvas::FitToScreen);
    // The screen may have been resized while the canvas was disabled and not listening.
    FitToScreen();
}

void Canvas::OnDisable() {
    // IsBelow dereferences the entries, so a disabled canvas must not stay behind.
    std::erase(*enabledCanvases, Ref<Canvas>(this));
    Screen::OnResized().Remove(this, &Canvas::FitToScreen);
}

void CanvasGroup::Describe(Class<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

}  // namespace dollhouse
