/*
 * Connects the UI to the engine: its component types, its two steps in the frame, and its share of
 * the pointer input. The late step fits and lays out the canvases, and the drawing step walks them
 * in the same order with one shared brush. Fingers and the wheel reach the canvases through the
 * PointerRouter that is added as an input layer.
 */
#include "engine/ui/register.h"

#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace dollhouse {
namespace {

void LayOutCanvases() {
    for (const Ref<Canvas>& canvas : Canvas::InOrder()) {
        // The canvas is fitted first, because the layout below it measures against its rectangle.
        canvas->FitToScreen();
        RebuildLayout(canvas->GetTransform());
    }
}

void DrawScreens() {
    Brush brush(Painter::Current());
    for (const Ref<Canvas>& canvas : Canvas::InOrder()) {
        WalkGraphics(*canvas, [&](const Graphic& graphic, const GraphicPlace& place) {
            // A zero determinant means that the graphic is squashed flat and covers no area.
            if (place.alpha <= 0 || place.toScreen.Determinant() == 0) return;
            // The feedback is applied after the conversion to the screen, so it works in screen
            // space.
            brush.Place(place.feedback * place.toScreen, place.clip, place.alpha);
            Guarded([&] { graphic.Draw(brush); });
        });
    }
    // Drawn last, so it lies over every canvas.
    Gui::Draw(brush);
}

}  // namespace

void RegisterUi(Registry& registry) {
    registry.Add<RectTransform>("RectTransform")
        .Add<Canvas>("Canvas")
        .Add<CanvasGroup>("CanvasGroup")
        .Add<Mask>("Mask")
        .Add<EventSystem>("EventSystem")
        .Add<Graphic>("Graphic")
        .Add<Image>("Image")
        .Add<VectorImage>("VectorImage")
        .Add<RawImage>("RawImage")
        .Add<Text>("Text")
        .Add<Selectable>("Selectable")
        .Add<Button>("Button")
        .Add<Toggle>("Toggle")
        .Add<ToggleGroup>("ToggleGroup")
        .Add<SlidingControl>("SlidingControl")
        .Add<Slider>("Slider")
        .Add<Scrollbar>("Scrollbar")
        .Add<ScrollView>("ScrollView")
        .Add<InputField>("InputField")
        .Add<LayoutElement>("LayoutElement")
        .Add<ContentSizeFitter>("ContentSizeFitter")
        .Add<LayoutGroup>("LayoutGroup")
        .Add<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Add<VerticalLayoutGroup>("VerticalLayoutGroup")
        .AddStep(Phase::Late, LayOutCanvases)
        .AddStep(Phase::DrawScreens, DrawScreens);
    Input::AddLayer(PointerLayer::Order::Screens, std::make_unique<PointerRouter>());
    Gui::Register(registry);
}

}  // namespace dollhouse
