/*
 * Shows one shared line of text and hides it at once or after a delay. Show fetches the agent,
 * sets the text and schedules HideMessage through Hide. The setters return the object so that
 * calls can be chained, and do nothing when there is no text.
 */
#include "framework/core/ui/service_message.h"

#include "engine/assets/class.h"

namespace dollhouse {

void ServiceMessage::Describe(Class<ServiceMessage>& type) {
    type.Field("message", &ServiceMessage::_message);
}

Ref<ServiceMessage> ServiceMessage::Show(std::string message, float duration) {
    // Without the template a bare agent is made instead, so callers still get an object to chain
    // on.
    if (!CheckUIAgent("ServiceMessage", false)) CheckAgent();
    const Ref<ServiceMessage> shown = Instance();
    if (!shown->_message) return shown;
    shown->GetObject()->SetActive(true);
    // Drops the hide left by an earlier Show. Otherwise, after Show for 5 seconds and another 3
    // seconds later, the second message would vanish after 2.
    shown->SetMessage(std::move(message)).CancelCalls();
    if (duration > 0) Hide(duration);
    return shown;
}

void ServiceMessage::Hide(float delay) {
    const Ref<ServiceMessage> shown = Instance();
    if (!shown) return;
    if (delay > 0) {
        shown->CallLater({shown, &ServiceMessage::HideMessage}, delay);
    } else {
        shown->HideMessage();
    }
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
    if (_message) _message->SetText(std::move(text));
    return *this;
}

ServiceMessage& ServiceMessage::SetPosition(Anchor anchor) {
    if (!_message) return *this;
    const Vec2 place = FractionOf(anchor);
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // Anchors and pivot share one point, so a fraction of (1, 1) lays the top right corner of the
    // text on that of its parent.
    rect->SetAnchors(place, place);
    rect->SetPivot(place);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(Anchor anchor) {
    if (_message) _message->SetAlignment(anchor);
    return *this;
}

void ServiceMessage::HideMessage() {
    if (_message) GetObject()->SetActive(false);
}

}  // namespace dollhouse
