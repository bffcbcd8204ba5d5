/*
 * Turns dice rolls into pointer events for up to three fingers. Begin fills a free slot with a
 * Stroke whose ends come from PickStart and PickEnd; Advance ages the strokes, pushes their events
 * and empties a slot once its finger lifts. PickStart also draws on leftovers of earlier calls:
 * the last lifting point and a list of controls that may be out of date. Strokes are in screen
 * pixels, so world bounds pass through the main camera first.
 */
#include "tools/monkey/hands.h"

#include <glm/common.hpp>

#include "engine/core/screen.h"
#include "engine/input/gesture_router.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "world/characters/character_data.h"
#include "world/registry/qv_scene.h"

namespace dollhouse {
namespace {

// With no main camera the list is empty, and both callers then give up before they reach OnScreen,
// which needs one.
std::vector<Ref<Collider2D>> CollidersInView() {
    if (!Camera::Main()) return {};
    const Rect view = Camera::Main()->WorldBounds();
    return Physics::OverlapArea(view.Min(), view.Max());
}

/// What of the collider is in view, in pixels.
Rect OnScreen(const Collider2D& collider) {
    const auto pixel = [](Vec2 world) {
        return glm::clamp(Camera::Main()->WorldToScreen(world), Vec2(0, 0), Screen::Size());
    };
    return Rect::FromMinMax(pixel(collider.Bounds().Min()), pixel(collider.Bounds().Max()));
}

/// Pressed as often as the others, these would leave little time for play on a floor.
bool Interrupts(const UiControl& control) {
    return control.name == "home" || control.name == "pause" || control.name == "photo" || control.name == "record" ||
           control.name.starts_with("to-");
}

}  // namespace

int Hands::FingersDown() const {
    return static_cast<int>(std::ranges::count_if(_fingers, [](const auto& stroke) { return stroke.has_value(); }));
}

Vec2 Hands::Anywhere() {
    return _dice.Inside(Rect::FromMinMax({0, 0}, Screen::Size()));
}

Vec2 Hands::PickStart() {
    // Where the last thing was let go or is being held, to snatch it in mid-air or from another finger.
    if (_dice.OneIn(8)) return _lastEnd;
    // The slot that Begin is filling is still empty here, so only another finger can match. Its
    // starting point is used, wherever it has moved since.
    if (const auto& other = _fingers[_dice.Below(_fingers.size())]; other && _dice.OneIn(4)) return other->from;

    const bool onFloor = static_cast<bool>(FindComponent<QvScene>());
    if (_dice.OneIn(onFloor ? 30 : 4)) {
        _controls = EventSystem::Controls();
        // Filming draws every frame, which is slow.
        const auto stop = std::ranges::find(_controls, "stop-record", &UiControl::name);
        if (stop != _controls.end()) return stop->screen;
    }
    if (_dice.OneIn(onFloor ? 10 : 2)) {
        // A copy, so that leaving out a control for this pick keeps it in the list for later ones.
        // Controls whose object has gone since the list was made are dropped too.
        std::vector<UiControl> controls = _controls;
        const bool bold = !onFloor || _dice.OneIn(20);
        std::erase_if(controls, [&](const UiControl& each) { return !each.object || (!bold && Interrupts(each)); });
        if (!controls.empty()) return _dice.Among(controls).screen;
    }

    const bool charactersOnly = _dice.OneIn(4);
    std::vector<Ref<Collider2D>> touchable = CollidersInView();
    std::erase_if(touchable, [&](Ref<Collider2D> collider) {
        return charactersOnly ? !collider->GetComponent<QvCharacterData>() : !collider->GetComponent<Gesture>();
    });
    // The empty list has to be caught first, as Among would take a remainder by zero.
    return touchable.empty() || _dice.OneIn(10) ? Anywhere() : _dice.Inside(OnScreen(*_dice.Among(touchable)));
}

std::optional<Vec2> Hands::PlaceFor(Ref<SceneObject> object, Vec2 from) {
    const auto thing = object ? object->GetComponent<QvPropsData>() : nullptr;
    if (!thing) return std::nullopt;
    std::vector<Ref<Collider2D>> places = CollidersInView();
    std::erase_if(places, [&](Ref<Collider2D> collider) {
        if (collider->HasTag("Quest")) return !thing.Is<QvCharacterData>();
        const auto container = collider->GetComponent<QvPropsContainer>();
        return !container || !container->CanContain(thing);
    });
    if (places.empty()) return std::nullopt;
    // Keeps the offset between finger and item: taken 10 pixels right of its centre and aimed at x
    // 600, the finger ends at 610.
    const Vec2 grip = from - Camera::Main()->WorldToScreen(Vec2(thing->GetWorldBoundCenter()));
    return _dice.Inside(OnScreen(*_dice.Among(places))) + grip;
}

Vec2 Hands::PickEnd(Vec2 from) {
    const auto place = _dice.OneIn(4) ? std::nullopt : PlaceFor(GestureRouter::ObjectAt(from), from);
    // A mouse goes on reporting a little way outside the window.
    return place ? *place : Anywhere() * 1.1f - Screen::Size() * 0.05f;
}

void Hands::Begin() {
    const auto free = std::ranges::find_if(_fingers, [](const auto& stroke) { return !stroke; });
    if (free == _fingers.end()) return;
    const Vec2 from = PickStart();
    // A quarter of the gestures are taps anywhere; over a control it is 13 in 16, from 1/4 + 3/4 *
    // 3/4.
    const bool tap = _dice.OneIn(4) || (EventSystem::IsOverUi(from) && !_dice.OneIn(4));
    // A tap has no travel, a fling lifts in the frame of its last move, and a drag rests before it
    // lifts. The braces roll the dice from left to right, which keeps a seed repeatable.
    if (tap) {
        *free = Stroke{from, from, _dice.OneIn(10) ? 45 : _dice.Below(4)};
    } else if (_dice.OneIn(3)) {
        *free = Stroke{from, PickEnd(from), 0, 1 + _dice.Below(4), 0};
    } else {
        *free =
            Stroke{from, PickEnd(from), _dice.Below(3), 3 + _dice.Below(10), _dice.OneIn(20) ? 60 : 2 + _dice.Below(8)};
    }
}

void Hands::Advance() {
    for (int finger = 0; finger < std::ssize(_fingers); ++finger) {
        if (!_fingers[finger]) continue;
        Stroke& stroke = *_fingers[finger];
        // With hold 2, travel 4 and rest 3, Down comes at age 0, the moves at ages 3 to 6 and the
        // lift at age 9. A tap with hold 0 goes down and up in one frame.
        const int moved = stroke.age - stroke.hold;
        if (stroke.age++ == 0) Input::PushPointer({PointerPhase::Down, finger, stroke.from});
        if (moved > 0 && moved <= stroke.travel) {
            const float share = static_cast<float>(moved) / static_cast<float>(stroke.travel);
            Input::PushPointer({PointerPhase::Move, finger, Lerp(stroke.from, stroke.to, share)});
        }
        if (moved < stroke.travel + stroke.rest) continue;
        _lastEnd = stroke.to;
        Input::PushPointer({_dice.OneIn(50) ? PointerPhase::Cancel : PointerPhase::Up, finger, stroke.to});
        _fingers[finger].reset();
    }
}

}  // namespace dollhouse
