/*
 * Edits the code shown on a keypad, using the text element itself as the only store of what was
 * typed. Adding and removing a character both go through Show, which raises OnTextChange; Clear
 * raises OnClearComplete instead.
 */
#include "game/gates/code_panel.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"

namespace dollhouse {

void CodePanelUI::Describe(Class<CodePanelUI>& type) {
    type.Field("_inputPanel", &CodePanelUI::_inputPanel)
        .Field("_text", &CodePanelUI::_text)
        .Field("_maxLenght", &CodePanelUI::_maxLenght)
        .Field("OnTextChange", &CodePanelUI::OnTextChange)
        .Field("OnClearComplete", &CodePanelUI::OnClearComplete)
        .Operation("SetCharacter", &CodePanelUI::SetCharacter)
        .Operation("RemoveCharacter", &CodePanelUI::RemoveCharacter)
        .Operation("Clear", &CodePanelUI::Clear)
        .Operation("AnimatedClearStart", &CodePanelUI::AnimatedClearStart);
}

void CodePanelUI::SetCharacter(const std::string& value) {
    // The length is counted in bytes, and input past _maxLenght is ignored without an event.
    if (_text && !value.empty() && std::ssize(_text->GetText()) < _maxLenght) Show(_text->GetText() + value.front());
}

void CodePanelUI::RemoveCharacter() {
    const std::string& code = _text->GetText();
    if (!code.empty()) Show(code.substr(0, code.size() - 1));
}

void CodePanelUI::Show(std::string code) {
    _text->SetText(code);
    OnTextChange.Raise(code);
}

void CodePanelUI::Clear() {
    _text->SetText("");
    OnClearComplete.Raise();
}

void CodePanelUI::AnimatedClearStart() {
    // The running shake has to stop before the panel is put back, or it would go on moving it.
    Tweens::Kill(_inputPanel);
    // Recorded only once, before the first shake, so a position in the middle of a shake is never
    // taken for the resting one.
    if (!_restPosition) _restPosition = _inputPanel->AnchoredPosition();
    _inputPanel->SetAnchoredPosition(*_restPosition);
    Tweens::AnchoredShake(_inputPanel, 0.5f, {.strength = 15, .vibrato = 20, .randomness = 90})
        .OnComplete({this, &CodePanelUI::Clear});
}

}  // namespace dollhouse
