/*
 * Keeps typed text, filtered and limited, and shows it through a text element. Typing, backspace
 * and a change of content type all go through SetText, which raises the change event only when the
 * result differs. Focus rests on the event system's selection; Update notices its loss and raises
 * the end of editing.
 */
#include "engine/ui/input_field.h"

#include "engine/assets/class.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"

namespace dollhouse {

EnumNames<ContentType> NamesOf(ContentType) {
    return {{"Standard", ContentType::Standard}, {"Integer", ContentType::Integer}, {"Pin", ContentType::Pin}};
}

void InputField::Describe(Class<InputField>& type) {
    type.Field("text", &InputField::_text)
        .Field("textElement", &InputField::_textElement)
        .Field("contentType", &InputField::_contentType)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("OnValueChanged", &InputField::OnValueChanged)
        .Field("OnEndEdit", &InputField::OnEndEdit)
        .Operation("SetText", &InputField::SetText)
        .Operation("Focus", &InputField::Focus);
}

void InputField::SetText(const std::string& text) {
    std::string allowed;
    int count = 0;
    for (std::string_view rest = text; !rest.empty() && (_characterLimit <= 0 || count < _characterLimit);) {
        const char* begin = rest.data();
        const char32_t code = TakeCharacter(rest);
        // Digits alone pass unless the type is Standard: with a limit of 3, "1a23 4" becomes
        // "123", as dropped characters do not count.
        if (_contentType == ContentType::Standard ? code < ' ' : code < '0' || code > '9') continue;
        allowed.append(begin, rest.data());
        ++count;
    }
    if (allowed == _text) return;
    _text = allowed;
    Show();
    // Passes the local copy, which stays as it is if a handler sets the text again.
    OnValueChanged.Raise(allowed);
}

void InputField::SetTextElement(Ref<Text> text) {
    _textElement = text;
    Show();
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    SetText(_text);
    // A change to or from Pin alters what is shown even when SetText finds the text unchanged.
    Show();
}

bool InputField::IsFocused() const {
    return EventSystem::Selected() == GetObject() && IsActiveAndEnabled() && IsInteractable();
}

void InputField::Focus() {
    EventSystem::SetSelected(GetObject());
}

void InputField::OnEnable() {
    Input::OnText().Add(this, &InputField::OnTyped);
    Input::OnKey().Add(this, &InputField::OnKey);
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Input::OnText().RemoveAll(this);
    Input::OnKey().RemoveAll(this);
    if (EventSystem::Selected() == GetObject()) EventSystem::SetSelected({});
    // Editing cut short by disabling does not raise OnEndEdit.
    _editing = false;
}

void InputField::Update() {
    const bool focused = IsFocused();
    if (_textElement) _textElement->ShowCaret(focused && std::fmod(Time::RealNow(), 1.0) < 0.6);
    if (std::exchange(_editing, focused) && !focused) OnEndEdit.Raise(std::string(_text));
}

void InputField::OnTyped(const std::string& text) {
    if (!IsFocused()) return;
    // Set here too, so that typing and Return between two updates still end in OnEndEdit.
    _editing = true;
    SetText(_text + text);
}

void InputField::OnKey(Key key) {
    if (!IsFocused()) return;
    _editing = true;
    if (key == Key::Return) EventSystem::SetSelected({});
    if (key != Key::Backspace || _text.empty()) return;
    // Steps back over UTF-8 continuation bytes: in the three bytes of "aé" last goes from 2 to 1,
    // leaving "a".
    std::size_t last = _text.size() - 1;
    while (last > 0 && (_text[last] & 0xC0) == 0x80) --last;
    SetText(_text.substr(0, last));
}

void InputField::Show() {
    // One star for each byte, which for digits is one for each character.
    if (_textElement) _textElement->SetText(_contentType == ContentType::Pin ? std::string(_text.size(), '*') : _text);
}

}  // namespace dollhouse
