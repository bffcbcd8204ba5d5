#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/event_system.h"

namespace dollhouse {

/// The monkey's own random numbers, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _bits(seed) {}

    int Below(std::size_t count) { return static_cast<int>(_bits() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(10001)) / 10000; }
    Vec2 Inside(const Rect& rect) { return {Between(rect.x, rect.Max().x), Between(rect.y, rect.Max().y)}; }
    template <class List>
    auto Among(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    std::mt19937_64 _bits;
};

/// Three fingers that tap, drag and fling, each on its own. They aim mostly at things that answer, and carry items
/// mostly to places that would take them. Positions are the engine's.
class Hands {
public:
    explicit Hands(Dice& dice) : _dice(dice) {}

    int FingersDown() const;
    /// Starts a gesture with a free finger, if there is one.
    void Begin();
    /// Pushes each finger's event for the coming frame.
    void Advance();
    /// Forgets the gestures under way, whose touches the game has already ended.
    void Forget() {
        _fingers = {};
        _controls.clear();
    }

private:
    struct Stroke {
        Vec2 from;
        Vec2 to;
        /// In frames: still, moving, and still again.
        int hold = 0;
        int travel = 0;
        int rest = 0;
        int age = 0;
    };

    Vec2 Anywhere();
    Vec2 PickStart();
    Vec2 PickEnd(Vec2 from);
    std::optional<Vec2> PlaceFor(Ref<SceneObject> object, Vec2 from);

    Dice& _dice;
    std::array<std::optional<Stroke>, 3> _fingers;
    Vec2 _lastEnd{0, 0};
    /// As they were a while ago, since finding them takes long.
    std::vector<UiControl> _controls;
};

}  // namespace dollhouse
