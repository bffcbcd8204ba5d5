/*
 * Collects what a window or a script pushes and hands it out when Deliver runs. The Push functions
 * only append to one queue; Deliver empties it in order and passes each event, by its type, to a
 * Handle overload. A Down picks its layer by position, and later events of that finger go to the
 * same owner wherever they happen. All state sits in one InputState, which the query functions
 * read without changing it.
 */
#include "engine/input/input.h"

#include <map>
#include <variant>

#include "engine/core/log.h"

namespace dollhouse {
namespace {

struct WheelEvent {
    Vec2 position;
    float steps;
};

using QueuedEvent = std::variant<PointerEvent, WheelEvent, Key, std::string>;
using Layers = std::multimap<PointerLayer::Order, std::unique_ptr<PointerLayer>>;

struct InputState {
    Layers layers;
    std::vector<QueuedEvent> queue;
    std::vector<Pointer> pointers;
    // Plain pointers into `layers`, from which nothing here is removed. A finger that landed on no
    // layer has no entry or a null one.
    std::map<int, PointerLayer*> owners;

    std::optional<int> primaryFinger;
    Vec2 primaryPosition{0, 0};
    bool primaryWentDown = false;
    bool primaryWentUp = false;
    std::vector<Key> keys;

    Event<Key> onKey;
    Event<std::string> onText;
};

constinit RunLocal<InputState> input;

// The multimap sorts layers by Order and keeps those of equal Order as they were added, so the
// first hit takes precedence. Null means that no layer covers the place.
const Layers::value_type* Covering(Vec2 position) {
    for (const auto& entry : input->layers) {
        if (entry.second->Covers(position)) return &entry;
    }
    return nullptr;
}

void Continue(const PointerEvent& event) {
    const auto pointer = std::ranges::find(input->pointers, event.finger, &Pointer::finger);
    if (pointer == input->pointers.end()) return;
    PointerLayer* owner = input->owners[event.finger];
    const bool primary = input->primaryFinger == event.finger;
    pointer->position = event.position;
    if (primary) input->primaryPosition = event.position;

    // The finger is taken out before its owner hears of the end, so a callback that asks for
    // Pointers() no longer finds it.
    if (event.phase != PointerPhase::Move) {
        input->pointers.erase(pointer);
        input->owners.erase(event.finger);
        if (primary) {
            input->primaryFinger.reset();
            input->primaryWentUp = true;
        }
    }
    if (owner) owner->OnPointer(event);
}

void Begin(const PointerEvent& event) {
    // A finger that lands twice lost its lift somewhere.
    const auto stale = std::ranges::find(input->pointers, event.finger, &Pointer::finger);
    if (stale != input->pointers.end()) Continue({PointerPhase::Cancel, stale->finger, stale->position});

    // Only a finger that lands while no other is down becomes primary. If 1 and 2 are down and 1
    // lifts, there is no primary, and a finger 3 landing beside 2 does not become it either.
    if (input->pointers.empty()) {
        input->primaryFinger = event.finger;
        input->primaryPosition = event.position;
        input->primaryWentDown = true;
    }
    input->pointers.push_back({event.finger, event.position, event.position});
    if (const auto* layer = Covering(event.position)) {
        // Noted before the callback, so that a cancel from inside it still reaches this layer.
        input->owners[event.finger] = layer->second.get();
        layer->second->OnPointer(event);
    }
}

void Handle(const PointerEvent& event) {
    event.phase == PointerPhase::Down ? Begin(event) : Continue(event);
}

void Handle(const WheelEvent& event) {
    if (const auto* layer = Covering(event.position)) layer->second->OnWheel(event.position, event.steps);
}

void Handle(Key key) {
    // Recorded before the listeners run, so KeyWentDown already answers true inside them.
    input->keys.push_back(key);
    input->onKey.Raise(key);
}

void Handle(const std::string& text) {
    input->onText.Raise(text);
}

}  // namespace

EnumNames<Key> NamesOf(Key) {
    return {{"None", Key::None},     {"Escape", Key::Escape}, {"Return", Key::Return}, {"Backspace", Key::Backspace},
            {"Delete", Key::Delete}, {"Tab", Key::Tab},       {"Space", Key::Space},   {"Left", Key::Left},
            {"Right", Key::Right},   {"Up", Key::Up},         {"Down", Key::Down},     {"Home", Key::Home},
            {"End", Key::End}};
}

std::optional<Key> KeyNamed(std::string_view name) {
    // The match is exact, case included. "None" gives Key::None, whereas an unknown name gives an
    // empty optional.
    for (const auto& [known, key] : NamesOf(Key())) {
        if (known == name) return key;
    }
    return std::nullopt;
}

namespace Input {

void PushPointer(PointerEvent event) {
    input->queue.emplace_back(event);
}
void PushWheel(Vec2 position, float steps) {
    input->queue.emplace_back(WheelEvent{position, steps});
}
void PushKey(Key key) {
    input->queue.emplace_back(key);
}
void PushText(std::string text) {
    input->queue.emplace_back(std::move(text));
}

void CancelPointers() {
    // Waiting touch events go first, or a queued Down would start a touch again right after the
    // cancel. Wheel, keys and text stay queued.
    std::erase_if(input->queue, [](const QueuedEvent& event) { return std::holds_alternative<PointerEvent>(event); });
    while (!input->pointers.empty()) {
        // A copy, because Continue erases the element. It does so before it calls the owner, so
        // each turn shortens the list whatever the owner does.
        const Pointer pointer = input->pointers.back();
        Guarded([&] { Continue({PointerPhase::Cancel, pointer.finger, pointer.position}); });
    }
}

const std::vector<Pointer>& Pointers() {
    return input->pointers;
}
Vec2 PointerPosition() {
    return input->primaryPosition;
}
bool IsPointerHeld() {
    return input->primaryFinger.has_value();
}
bool PointerWentDown() {
    return input->primaryWentDown;
}
bool PointerWentUp() {
    return input->primaryWentUp;
}
bool KeyWentDown(Key key) {
    return std::ranges::find(input->keys, key) != input->keys.end();
}
Event<Key>& OnKey() {
    return input->onKey;
}
Event<std::string>& OnText() {
    return input->onText;
}

void AddLayer(PointerLayer::Order order, std::unique_ptr<PointerLayer> layer) {
    input->layers.emplace(order, std::move(layer));
}

std::optional<PointerLayer::Order> LayerAt(Vec2 position) {
    const auto* layer = Covering(position);
    return layer ? std::optional(layer->first) : std::nullopt;
}

void Deliver() {
    // Cleared here, so the flags hold until the next Deliver. A quick tap with Down and Up in one
    // queue sets both in the same frame.
    input->primaryWentDown = input->primaryWentUp = false;
    input->keys.clear();
    // The queue is swapped for an empty one first, so what a handler pushes meanwhile waits for
    // the next Deliver and cannot disturb this loop.
    for (const QueuedEvent& queued : std::exchange(input->queue, {})) {
        Guarded([&] { std::visit([](const auto& event) { Handle(event); }, queued); });
    }
    for (const auto& entry : input->layers) Guarded([&] { entry.second->OnFrame(); });
}

}  // namespace Input

}  // namespace dollhouse
