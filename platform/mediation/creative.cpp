/*
 * Opens a copy of a named ad template, measures in real time how long it has been shown, and
 * raises one event when it has been watched to its length and another when it is closed.
 */
#include "platform/mediation/creative.h"

#include "engine/assets/class.h"
#include "engine/assets/templates.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dollhouse {

void Creative::Describe(Class<Creative>& type) {
    type.Field("length", &Creative::_length)
        .Field("progress", &Creative::_progress)
        .Operation("Click", &Creative::Click)
        .Operation("Close", &Creative::Close);
}

Ref<Creative> Creative::Open(const std::string& name) {
    const Ref<Creative> original = Templates::Load<Creative>("ads/" + name);
    if (!original) throw std::runtime_error("no creative named " + name);
    const Ref<Creative> creative = Instantiate(original);
    creative->GetObject()->KeepAcrossLoads();
    return creative;
}

void Creative::SetCaption(std::string text) {
    GetComponentInChildren<Text>()->SetText(std::move(text));
}

void Creative::Close() {
    // An inactive object counts as closed. Since it is deactivated before the event is raised, a
    // listener that calls Close again does not raise OnClosed twice.
    if (!GetObject()->IsActiveSelf()) return;
    GetObject()->SetActive(false);
    Destroy(GetObject());
    OnClosed.Raise();
}

void Creative::Update() {
    // Once the length is reached, later frames stop here, so OnWatched is not raised again.
    if (_watched >= _length) return;
    _watched += Time::RealDelta();
    if (_progress) _progress->SetFillAmount(_watched / _length);
    if (_watched >= _length) OnWatched.Raise();
}

}  // namespace dollhouse
