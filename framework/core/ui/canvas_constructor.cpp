/*
 * Builds canvases and simple controls entirely from code. The fuller AddObject sets pivot,
 * anchors, position and size, and the text, row and scrolling helpers hand it their geometry.
 * Buttons, toggles and input fields use the short form, which sets no geometry, so a layout group
 * or the caller has to place them. The colours and anchor pairs at the top give the controls a
 * common look. The building methods are static; an instance merely holds the root it made.
 */
#include "framework/core/ui/canvas_constructor.h"

#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/service_container.h"

namespace dollhouse {

namespace {

// Turns channels of 0 to 255 into the 0 to 1 that Color takes, fully opaque: 190, 200, 200 becomes
// about 0.745, 0.784, 0.784.
constexpr Color FromBytes(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, 1};
}

constexpr Color FaceColor = FromBytes(190, 200, 200);
constexpr Color OnColor = FromBytes(150, 220, 160);
constexpr Color OffColor = FromBytes(215, 160, 160);
constexpr Color ViewColor{0.8f, 0.8f, 0.8f, 0.3f};

constexpr CanvasConstructor::Anchors WholeParent{{0, 0}, {1, 1}};
// Spans the parent's width but has no height of its own, so an object anchored here gets its
// height wholly from the size delta.
constexpr CanvasConstructor::Anchors TopEdge{{0, 1}, {1, 1}};

Ref<Image> Paint(Ref<RectTransform> rect, Color color) {
    const auto image = rect->GetObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

// The anchors already stretch the text over the whole control, so the height of 0 adds nothing to
// it.
Ref<Text> AddCaption(Ref<RectTransform> control, std::string label) {
    const auto caption = CanvasConstructor::AddText(control, WholeParent.min, WholeParent.max, 0);
    caption->SetText(std::move(label));
    return caption;
}

Ref<RectTransform> MakeRow(Ref<RectTransform> rect) {
    const auto group = rect->GetObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->padding = Margins::All(5);
    return rect;
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool on) {
    // The flag fills the left half when on (0 to 0.5) and the right half when off (0.5 to 1), so
    // the state shows by place as well as by colour.
    background->GetRect()->SetAnchors({on ? 0 : 0.5f, 0}, {on ? 0.5f : 1, 1});
    background->SetColor(on ? OnColor : OffColor);
    OnChangeEvent.Raise(this, on);
}

// With the anchors at the parent's corners and an empty rect, the root has the canvas's size and
// follows it when that changes.
CanvasConstructor::CanvasConstructor(std::string name, Ref<RectTransform> canvas)
    : baseTran(AddObject(std::move(name), canvas, WholeParent, {}, 0.5f, 0.5f)) {
    baseObject = baseTran->GetObject();
}

CanvasConstructor::CanvasConstructor(std::string name)
    : CanvasConstructor(std::move(name), ServiceContainer::canvas()) {}

// Looks for a current event system first, so making several canvases does not add one for each.
void CanvasConstructor::CreateEventSystemIfNotExist() {
    if (!EventSystem::Current()) SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

Ref<Canvas> CanvasConstructor::CreateCanvas(std::string name, RenderMode mode) {
    const auto canvas = RectTransform::Create(std::move(name))->GetObject()->AddComponent<Canvas>();
    canvas->SetMode(mode);
    CreateEventSystemIfNotExist();
    return canvas;
}

Ref<RectTransform> CanvasConstructor::CreateCanvas(std::string name, RenderMode mode, int sortingOrder) {
    const auto canvas = CreateCanvas(std::move(name), mode);
    canvas->SetSortingOrder(sortingOrder);
    return canvas->GetRect();
}

Ref<RectTransform> CanvasConstructor::CreateSimpleCanvas() {
    // The low sorting order places this canvas beneath those with a higher one.
    const auto rect = CreateCanvas("SimpleCanvas", RenderMode::Overlay, -500);
    rect->GetComponent<Canvas>()->SetReferenceSize({700, 700});
    return rect;
}

Ref<RectTransform> CanvasConstructor::AddObject(std::string name, Ref<RectTransform> parent) {
    return RectTransform::Create(std::move(name), parent ? parent->GetTransform() : nullptr);
}

Ref<RectTransform> CanvasConstructor::AddObject(std::string name, Ref<RectTransform> parent, Anchors anchor, Rect rect,
                                                float pivotX, float pivotY) {
    const auto added = AddObject(std::move(name), parent);
    added->SetPivot({pivotX, pivotY});
    added->SetAnchors(anchor.min, anchor.max);
    // The rect is not a plain rectangle in the parent: its corner is the pivot's offset from the
    // anchors, and its size is added to the span between them. A width of 0 between anchors 0 and
    // 1 therefore means the parent's full width.
    added->SetAnchoredPosition(rect.Min());
    added->SetSizeDelta(rect.Size());
    return added;
}

Ref<Text> CanvasConstructor::AddText(Ref<RectTransform> parent, Anchors anchor, Rect rect, float pivotX, float pivotY) {
    const auto text = AddObject("Text", parent, anchor, rect, pivotX, pivotY)->GetObject()->AddComponent<Text>();
    text->SetBestFit(true);
    text->SetColor(Color::Black());
    text->SetAlignment(Anchor::Center);
    return text;
}

Ref<Text> CanvasConstructor::AddText(Ref<RectTransform> parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
    return AddText(parent, {anchorMin, anchorMax}, {0, 0, 0, height}, 0.5f, 0.5f);
}

Ref<Text> CanvasConstructor::AddText(std::string label, Ref<RectTransform> parent, float height, float positionY) {
    // The pivot is at the text's top and y grows upwards, hence the minus sign: positionY 40 with
    // height 30 covers the strip from 40 to 70 below the parent's top.
    const auto text = AddText(parent, TopEdge, {0, -positionY, 0, height}, 0.5f, 1);
    text->SetText(std::move(label));
    return text;
}

Ref<Button> CanvasConstructor::AddButton(Ref<RectTransform> parent, std::string label, const Action& onClick) {
    const auto rect = AddObject("Button", parent);
    Paint(rect, FaceColor);
    const auto button = rect->GetObject()->AddComponent<Button>();
    AddCaption(rect, std::move(label));
    button->OnClick.Add(onClick);
    return button;
}

Ref<Toggle> CanvasConstructor::AddToggle(Ref<RectTransform> parent, std::string label, bool on,
                                         const Handler<ChangeToggle*, bool>& onChange) {
    const auto rect = AddObject("Toggle", parent);
    Paint(rect, FaceColor);
    const auto toggle = rect->GetObject()->AddComponent<Toggle>();
    const auto flag = Paint(AddObject("Flag", rect, WholeParent, {}, 0.5f, 0.5f), OffColor);
    // The helper is shared with the lambda below, which holds it by value; without that copy it
    // would be gone when this method returns.
    const auto change = std::make_shared<ChangeToggle>(flag, AddCaption(rect, std::move(label)), toggle);
    toggle->SetTargetGraphic(flag);
    // Set before the listener is added, so the starting state does not reach the helper through
    // the toggle's event.
    toggle->SetOn(on);
    toggle->OnValueChanged.Add([change](bool isOn) { change->OnChange(isOn); });
    // Paints the starting state by a direct call. It must stay ahead of the next line, or the
    // caller's handler would hear that first state as a change.
    change->OnChange(on);
    change->OnChangeEvent.Add(onChange);
    return toggle;
}

Ref<InputField> CanvasConstructor::AddInputField(Ref<RectTransform> parent) {
    const auto rect = AddObject("InputField", parent);
    Paint(rect, Color::White());
    const auto field = rect->GetObject()->AddComponent<InputField>();
    const auto text = AddCaption(rect, "");
    // Typed markup has to appear as the characters entered, not be taken as formatting.
    text->SetRichText(false);
    field->SetTextElement(text);
    return field;
}

Ref<RectTransform> CanvasConstructor::AddHorizontal(Ref<RectTransform> parent) {
    return MakeRow(AddObject("Horizontal", parent));
}

Ref<RectTransform> CanvasConstructor::AddHorizontal(Ref<RectTransform> parent, float height, float positionY) {
    return MakeRow(AddObject("Horizontal", parent, TopEdge, {0, -positionY, 0, height}, 0.5f, 1));
}

Ref<RectTransform> CanvasConstructor::AddVertical(Ref<RectTransform> parent) {
    const auto rect = AddObject("Vertical", parent);
    rect->GetObject()->AddComponent<VerticalLayoutGroup>();
    return rect;
}

Ref<RectTransform> CanvasConstructor::AddRectView(Ref<RectTransform> parent, float contentHeight,
                                                  Ref<RectTransform>& view) {
    view = AddObject("RectView", parent);
    // With the pivot in the middle of the top edge, a change of height moves the bottom and leaves
    // the top in place.
    view->SetPivot({0.5f, 1});
    const auto scroll = view->GetObject()->AddComponent<ScrollView>();
    scroll->SetHorizontal(false);
    Paint(view, ViewColor);
    // The mask takes its shape from the image painted just above, and cuts off content that
    // reaches beyond the view.
    view->GetObject()->AddComponent<Mask>();
    // The content hangs from the view's top at its full width. With contentHeight 1200 in a view
    // 400 high, 800 are out of sight and reached by scrolling.
    const auto content = AddObject("Content", view, TopEdge, {0, 0, 0, contentHeight}, 0.5f, 1);
    scroll->SetContent(content);
    return content;
}

}  // namespace dollhouse
