#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace dollhouse {

/// Builds plain screens from code, for those that must work without any assets. Without a parent, what is added
/// stands at the top of the active scene.
class CanvasConstructor {
public:
    /// Keeps a built toggle painted, and tells of its changes. It lives as long as the toggle.
    class ChangeToggle {
    public:
        ChangeToggle(Ref<Image> flag, Ref<Text> caption, Ref<Toggle> control)
            : background(flag), label(caption), toggle(control) {}

        void OnChange(bool on);

        Ref<Image> background;
        Ref<Text> label;
        Ref<Toggle> toggle;
        Event<ChangeToggle*, bool> OnChangeEvent;
    };

    struct Anchors {
        Vec2 min;
        Vec2 max;
    };

    /// Makes a root that covers the given canvas, or the service canvas.
    CanvasConstructor(std::string name, Ref<RectTransform> canvas);
    explicit CanvasConstructor(std::string name);

    static void CreateEventSystemIfNotExist();
    static Ref<Canvas> CreateCanvas(std::string name, RenderMode mode);
    static Ref<RectTransform> CreateCanvas(std::string name, RenderMode mode, int sortingOrder);
    static Ref<RectTransform> CreateSimpleCanvas();

    static Ref<RectTransform> AddObject(std::string name, Ref<RectTransform> parent);
    /// `rect` holds the anchored position and the size delta.
    static Ref<RectTransform> AddObject(std::string name, Ref<RectTransform> parent, Anchors anchor, Rect rect,
                                        float pivotX, float pivotY);

    static Ref<Text> AddText(Ref<RectTransform> parent, Anchors anchor, Rect rect, float pivotX, float pivotY);
    static Ref<Text> AddText(Ref<RectTransform> parent, Vec2 anchorMin, Vec2 anchorMax, float height);
    /// A line across the parent, `positionY` below its top.
    static Ref<Text> AddText(std::string label, Ref<RectTransform> parent, float height, float positionY);
    static Ref<Button> AddButton(Ref<RectTransform> parent, std::string label, const Action& onClick);
    /// `onChange` hears later changes, not the first state.
    static Ref<Toggle> AddToggle(Ref<RectTransform> parent, std::string label, bool on,
                                 const Handler<ChangeToggle*, bool>& onChange);
    static Ref<InputField> AddInputField(Ref<RectTransform> parent);

    static Ref<RectTransform> AddHorizontal(Ref<RectTransform> parent);
    static Ref<RectTransform> AddHorizontal(Ref<RectTransform> parent, float height, float positionY);
    static Ref<RectTransform> AddVertical(Ref<RectTransform> parent);
    /// A view that scrolls up and down. Answers its content; the caller places `view`.
    static Ref<RectTransform> AddRectView(Ref<RectTransform> parent, float contentHeight, Ref<RectTransform>& view);

    Ref<SceneObject> baseObject;
    Ref<RectTransform> baseTran;
};

}  // namespace dollhouse
