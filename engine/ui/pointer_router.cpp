/*
 * Follows each finger from press to lift and sends notices to the objects under it. Press picks
 * the receivers once and stores them in a Touch; Move and End look that entry up by finger and
 * work from it, so a finger that came down on nothing is ignored until it lifts. Notices can run
 * code that changes the scene, so Move and End send from copies of the entry.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace dollhouse {
namespace {

// The receivers are chosen first: one of them may well hide the object, and the others must still hear.
template <class Receiver, class Argument, class Value>
void Send(Ref<SceneObject> object, void (Receiver::*notice)(Argument), const Value value) {
    // A receiver that was hidden or disabled after the press does not hear the lift or the end of
    // a drag, so it must reset itself when disabled.
    if (!object || !object->IsActiveInHierarchy()) return;
    std::vector<Ref<Receiver>> receivers = object->GetComponents<Receiver>();
    std::erase_if(receivers,
                  [](const Ref<Receiver>& receiver) { return !receiver.template As<Component>()->IsEnabled(); });
    for (const Ref<Receiver>& receiver : receivers) {
        if (receiver) Guarded([&] { ((*receiver).*notice)(value); });
    }
}

}  // namespace

float DragThreshold() {
    // On a screen of 1920 by 1080 this is 21.6 pixels.
    return 0.02f * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
}

bool PointerRouter::Covers(Vec2 position) {
    return static_cast<bool>(EventSystem::ObjectAt(position));
}

void PointerRouter::OnPointer(const PointerEvent& event) {
    if (event.phase == PointerPhase::Down) return Press(event.finger, event.position);
    // A lift also moves first, so the last stretch of a drag is delivered and the click is tested
    // where the finger left. A cancelled finger ends at its last known place.
    if (event.phase != PointerPhase::Cancel) Move(event.finger, event.position);
    if (event.phase != PointerPhase::Move) End(event.finger, event.phase == PointerPhase::Up);
}

void PointerRouter::OnWheel(Vec2 position, float steps) {
    Send(NearestReceiver<IScrollHandler>(EventSystem::ObjectAt(position)), &IScrollHandler::OnScroll, steps);
}

void PointerRouter::OnFrame() {
    // A touch on the world never comes here, but it too takes the keyboard from a field.
    if (Input::PointerWentDown() && !_pressedThisFrame) EventSystem::SetSelected({});
    _pressedThisFrame = false;
}

PointerRouter::Touch* PointerRouter::Find(int pointerId) {
    const auto found = std::ranges::find(_touches, pointerId, [](const Touch& touch) { return touch.event.pointerId; });
    return found == _touches.end() ? nullptr : &*found;
}

void PointerRouter::Press(int pointerId, Vec2 position) {
    const Ref<SceneObject> pressed = EventSystem::ObjectAt(position);
    EventSystem::SetSelected(NearestReceiver<Selectable>(pressed));
    // Set even when the press hit nothing, because the selection has already been dealt with.
    _pressedThisFrame = true;
    if (!pressed) return;

    // Each kind finds its own receiver, so a press on a button inside a scroll view can hold the
    // button and drag the view.
    Touch touch{{pointerId, position, position, {}, pressed},
                NearestReceiver<IPointerDownHandler>(pressed),
                NearestReceiver<IPointerClickHandler>(pressed),
                NearestReceiver<IDragHandler>(pressed)};
    // A small hand often lands with several fingers; together they are one click.
    if (std::ranges::count(_touches, touch.clicked, &Touch::clicked) > 0) touch.clicked = nullptr;
    _touches.push_back(touch);
    Send(touch.held, &IPointerDownHandler::OnPointerDown, touch.event);
}

bool PointerRouter::MayDrag(const Touch& touch) const {
    if (!touch.dragged) return false;
    const auto holdsIt = [&](const Touch& other) { return other.dragging && other.dragged == touch.dragged; };
    return std::ranges::none_of(_touches, holdsIt) &&
           Distance(touch.event.position, touch.event.pressPosition) >= DragThreshold();
}

void PointerRouter::Move(int pointerId, Vec2 position) {
    Touch* touch = Find(pointerId);
    if (!touch || touch->event.position == position) return;
    touch->event.delta = position - std::exchange(touch->event.position, position);

    const bool begins = !touch->dragging && MayDrag(*touch);
    Ref<SceneObject> letGo;
    if (begins) {
        touch->dragging = true;
        touch->clicked = nullptr;
        // When something else starts to drag, the held object is released early and End will not
        // notify it again. If both are the same object, it stays held until the lift.
        if (touch->held != touch->dragged) std::swap(letGo, touch->held);
    }
    const Touch now = *touch;
    Send(letGo, &IPointerDownHandler::OnPointerUp, now.event);
    if (begins) Send(now.dragged, &IDragHandler::OnBeginDrag, now.event);
    if (now.dragging) Send(now.dragged, &IDragHandler::OnDrag, now.event);
}

void PointerRouter::End(int pointerId, bool mayClick) {
    const Touch* found = Find(pointerId);
    if (!found) return;
    const Touch touch = *found;
    // The entry goes before any notice is sent, so receivers run with this finger already
    // forgotten.
    _touches.erase(_touches.begin() + (found - _touches.data()));

    // Decided before OnPointerUp, which may hide or move what lies under the finger.
    const bool clicks =
        mayClick && touch.clicked &&
        NearestReceiver<IPointerClickHandler>(EventSystem::ObjectAt(touch.event.position)) == touch.clicked;
    Send(touch.held, &IPointerDownHandler::OnPointerUp, touch.event);
    if (clicks) Send(touch.clicked, &IPointerClickHandler::OnPointerClick, touch.event);
    if (touch.dragging) Send(touch.dragged, &IDragHandler::OnEndDrag, touch.event);
}

}  // namespace dollhouse
