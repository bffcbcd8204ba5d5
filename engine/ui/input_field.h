#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace dollhouse {

enum class ContentType {
    Standard,
    Integer,  ///< digits only
    Pin,      ///< digits only, shown as stars
};

EnumNames<ContentType> NamesOf(ContentType);

/// One line of typed text. A press gives it the keyboard; Enter, or a press elsewhere, takes it away.
class InputField final : public Selectable {
public:
    static void Describe(Class<InputField>& type);

    InputField() { SetPressedScale(1); }

    const std::string& GetText() const { return _text; }
    /// Leaves out the characters that the content type and the limit do not allow.
    void SetText(const std::string& text);
    Ref<Text> TextElement() const { return _textElement; }
    void SetTextElement(Ref<Text> text);
    void SetContentType(ContentType type);
    /// 0 is no limit.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    bool IsFocused() const;
    void Focus();

    Event<std::string> OnValueChanged;
    /// Raised when the field loses the keyboard.
    Event<std::string> OnEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void OnTyped(const std::string& text);
    void OnKey(Key key);
    void Show();

    std::string _text;
    Ref<Text> _textElement;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    bool _editing = false;
};

}  // namespace dollhouse
