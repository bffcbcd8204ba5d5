#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace dollhouse {

enum class PointerPhase { Down, Move, Up, Cancel };

/// What one finger did; the mouse is a finger too. Positions are pixels from the bottom left.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int finger = 0;
    Vec2 position{0, 0};
};

/// A finger that is on the screen.
struct Pointer {
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 start{0, 0};
};

/// Escape is also the device's back key.
enum class Key { None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };
EnumNames<Key> NamesOf(Key);
std::optional<Key> KeyNamed(std::string_view name);

/// Something that takes touches. The first layer that covers the place where a finger lands keeps that finger:
/// it gets one Down, any number of Moves, and one Up or Cancel.
class PointerLayer {
public:
    /// Layers are asked in this order.
    enum class Order { Overlay, Screens, World };

    virtual ~PointerLayer() = default;
    virtual bool Covers(Vec2 position) = 0;
    virtual void OnPointer(const PointerEvent& event) = 0;
    /// The wheel turned over a place that this layer covers; positive is away from the user.
    virtual void OnWheel(Vec2 /*position*/, float /*steps*/) {}
    /// Once a frame, after that frame's events.
    virtual void OnFrame() {}
};

/// The one way in for touches and keys, whether they come from a window or a script.
namespace Input {

/// What is pushed is delivered, in order, at the start of the next frame. Events of a finger that is not down
/// are ignored.
void PushPointer(PointerEvent event);
void PushWheel(Vec2 position, float steps);
void PushKey(Key key);
/// Typed text, as UTF-8.
void PushText(std::string text);

/// Ends every touch at once, as losing focus or a pause does.
void CancelPointers();

/// The fingers that are down, oldest first.
const std::vector<Pointer>& Pointers();
/// The primary pointer is the one that landed on an untouched screen. It keeps its position after it is lifted.
Vec2 PointerPosition();
bool IsPointerHeld();
/// These three are true for the length of one frame.
bool PointerWentDown();
bool PointerWentUp();
bool KeyWentDown(Key key);

Event<Key>& OnKey();
Event<std::string>& OnText();

/// The layer lasts for the rest of the run.
void AddLayer(PointerLayer::Order order, std::unique_ptr<PointerLayer> layer);
/// The kind of layer that a touch here would go to.
std::optional<PointerLayer::Order> LayerAt(Vec2 position);

/// Delivers what was pushed. The frame calls this first of all.
void Deliver();

}  // namespace Input

}  // namespace dollhouse
