/*
 * Runs controls that exist only as long as handlers state them each frame. Pointer events gather
 * in one shared finger record; RunFrame then empties the item list and raises the event, and the
 * handlers' calls both read the finger and add boxes. Drawing, hit tests and the control list use
 * those boxes until the next run. Scroll views work by shifting a shared origin and clip, so the
 * order of calls matters.
 */
#include "engine/ui/gui.h"

#include <glm/common.hpp>

#include "engine/assets/registry.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

namespace dollhouse {
namespace {

constexpr Color Face{0.2f, 0.18f, 0.25f, 0.8f};
constexpr Color LitFace{0.38f, 0.34f, 0.5f, 0.9f};
constexpr Color Thumb{1, 1, 1, 0.8f};
constexpr float BarWidth = 8;
constexpr float WheelStep = 60;

enum class Role { Picture, Surface, Button };

/// A box with a text, in ordinary screen positions.
struct Item {
    Role role = Role::Picture;
    Rect area;
    Rect clip;
    Color fill;
    std::string text;
    TextLayout layout;

    Rect Visible() const { return Intersection(area, clip); }
};

/// The one finger that the controls follow, and what it did in this frame.
struct Finger {
    std::optional<int> id;
    Vec2 start, position, moved;
    bool dragged = false;
    bool lifted = false;
    float wheel = 0;

    // The id is already cleared in the frame of the lift, and a tap must still count as held then.
    bool IsDown() const { return id || lifted; }
};

struct State {
    Event<> onGui;
    /// Kept from frame to frame with their layouts; the first `count` are in use.
    std::vector<Item> items;
    std::size_t count = 0;
    Finger finger;
    Vec2 origin;
    Rect clip;

    std::span<const Item> Shown() const { return {items.data(), count}; }
};

constinit RunLocal<State> state;

class GuiLayer final : public PointerLayer {
public:
    bool Covers(Vec2 position) override { return Gui::Covers(position); }
    void OnWheel(Vec2, float steps) override { state->finger.wheel += steps; }

    void OnPointer(const PointerEvent& event) override {
        Finger& finger = state->finger;
        if (event.phase == PointerPhase::Down && !finger.id) finger = {event.finger, event.position, event.position};
        if (finger.id != event.finger) return;
        // Adds up, since several events may come before the next frame reads them.
        finger.moved += event.position - std::exchange(finger.position, event.position);
        finger.dragged |= Distance(finger.start, finger.position) >= DragThreshold();
        // A cancel frees the finger without setting this, so it does not make a tap.
        finger.lifted = event.phase == PointerPhase::Up;
        if (finger.lifted || event.phase == PointerPhase::Cancel) finger.id.reset();
    }
};

Rect OnScreen(const Rect& rect) {
    // Flips y: on a screen 600 high, a box at y 10 with height 30 and no scroll gets its bottom at
    // 600 - 40 = 560.
    return {state->origin.x + rect.x, Screen::Size().y - (state->origin.y + rect.y + rect.height), rect.width,
            rect.height};
}

bool IsHeld(const Rect& rect) {
    const Finger& finger = state->finger;
    // Goes by where the finger went down, so a slider still follows it after it leaves the
    // rectangle.
    return finger.IsDown() && OnScreen(rect).Contains(finger.start) && state->clip.Contains(finger.start);
}

bool IsTapped(const Rect& rect) {
    return IsHeld(rect) && state->finger.lifted && !state->finger.dragged;
}

void Add(Role role, const Rect& rect, Color fill, std::string_view text = {}, const TextStyle& style = {}) {
    if (state->count == state->items.size()) state->items.emplace_back();
    Item& item = state->items[state->count++];
    item.role = role;
    item.area = OnScreen(rect);
    item.clip = state->clip;
    item.fill = fill;
    item.text = text;
    if (!text.empty()) item.layout.Set(text, style, rect.Size());
}

void AddButton(const Rect& rect, bool lit, std::string_view caption, float fontSize) {
    const Color face = caption.empty() ? Color::Clear() : lit ? LitFace : Face;
    Add(Role::Button, rect, face, caption,
        {.size = fontSize, .bestFit = true, .minSize = fontSize / 2, .maxSize = fontSize});
}

void RunFrame() {
    state->count = 0;
    // Handlers begin with no scroll and the whole screen as clip, even if the last frame left a
    // view open.
    Gui::EndScrollView();
    state->onGui.Raise();
    Finger& finger = state->finger;
    // Cleared after the handlers, so a tap is seen in one frame only.
    finger.lifted = false;
    finger.moved = {};
    finger.wheel = 0;
}

}  // namespace

Event<>& Gui::OnGui() {
    return state->onGui;
}

void Gui::Label(const Rect& rect, std::string_view text, float fontSize) {
    Add(Role::Picture, rect, Color::Clear(), text, {.size = fontSize, .alignment = Anchor::TopLeft});
}

bool Gui::Button(const Rect& rect, std::string_view caption, float fontSize) {
    AddButton(rect, IsHeld(rect), caption, fontSize);
    return IsTapped(rect);
}

bool Gui::Toggle(const Rect& rect, bool on, std::string_view caption, float fontSize) {
    AddButton(rect, on || IsHeld(rect), caption, fontSize);
    return on != IsTapped(rect);
}

float Gui::HorizontalSlider(const Rect& rect, float value, float min, float max) {
    // A 200 by 20 slider has a thumb of 10 and a travel of 190, so a finger 100 in gives 95 / 190,
    // the halfway value.
    const float thumb = std::min(rect.height, rect.width) / 2;
    const float travel = rect.width - thumb;
    if (IsHeld(rect))
        value = Lerp(min, max, InverseLerp(0, travel, state->finger.position.x - OnScreen(rect).x - thumb / 2));
    Add(Role::Surface, rect, Face);
    Add(Role::Picture, {rect.x + travel * InverseLerp(min, max, value), rect.y, thumb, rect.height}, Thumb);
    return value;
}

Vec2 Gui::BeginScrollView(const Rect& view, Vec2 scrollPosition, Vec2 contentSize) {
    const Finger& finger = state->finger;
    // Screen y points up while content y points down, so an upward drag adds to y and a rightward
    // one takes from x.
    if (IsHeld(view) && finger.dragged) scrollPosition += Vec2(-finger.moved.x, finger.moved.y);
    scrollPosition.y -= finger.wheel * WheelStep;
    // The inner max keeps the limit at zero for content smaller than the view.
    scrollPosition = glm::clamp(scrollPosition, Vec2(), glm::max(contentSize - view.Size(), Vec2()));

    Add(Role::Surface, view, Face);
    if (contentSize.y > view.height) {
        // With a view of 300 and content of 600 the bar is 150 long, and at scroll 300 it starts
        // at 150 and ends at the bottom.
        const float shown = view.height / contentSize.y;
        Add(Role::Picture, {view.Max().x - BarWidth, view.y + scrollPosition.y * shown, BarWidth, view.height * shown},
            Thumb);
    }
    // Set after the background and bar are added, so those neither scroll nor are clipped to the
    // view.
    state->clip = OnScreen(view);
    state->origin = view.Min() - scrollPosition;
    return scrollPosition;
}

void Gui::EndScrollView() {
    state->origin = {};
    state->clip = Rect::FromMinMax({0, 0}, Screen::Size());
}

float Gui::LineHeight(float fontSize) {
    return fontSize * Font::LineHeight;
}

bool Gui::Covers(Vec2 screenPoint) {
    return std::ranges::any_of(state->Shown(), [&](const Item& item) {
        return item.role != Role::Picture && item.area.Contains(screenPoint) && item.clip.Contains(screenPoint);
    });
}

void Gui::ListControls(std::vector<UiControl>& controls) {
    for (const Item& item : state->Shown()) {
        const Rect visible = item.Visible();
        // Buttons without a caption or wholly scrolled out of sight are left out.
        if (item.role != Role::Button || item.text.empty() || visible.width * visible.height == 0) continue;
        controls.push_back({item.text, visible.Center(), {}});
    }
}

void Gui::Draw(Brush& brush) {
    for (const Item& item : state->Shown()) {
        brush.Place({}, item.clip, 1);
        brush.Fill(item.area, item.fill);
        if (item.text.empty()) continue;
        item.layout.Draw(brush, item.area.Min(), Color::White(), {item.layout.FontSize() / 12, Color::Black()});
    }
}

void Gui::Register(Registry& registry) {
    Input::AddLayer(PointerLayer::Order::Overlay, std::make_unique<GuiLayer>());
    registry.AddStep(Phase::Late, RunFrame);
}

}  // namespace dollhouse
