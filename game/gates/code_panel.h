#pragma once

#include <optional>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace dollhouse {

/// What has been typed on a gate's keypad.
class CodePanelUI final : public Component {
public:
    using StringEvent = Event<std::string>;

    static void Describe(Class<CodePanelUI>& type);

    /// Appends the value's first character, unless the code is full.
    void SetCharacter(const std::string& value);
    void RemoveCharacter();
    void Clear();
    /// Shakes the panel, then clears it.
    void AnimatedClearStart();

    StringEvent OnTextChange;
    Event<> OnClearComplete;

private:
    void Show(std::string code);

    Ref<RectTransform> _inputPanel;
    Ref<Text> _text;
    int _maxLenght = 1;
    /// A shake that is cut short would otherwise leave the panel out of place.
    std::optional<Vec2> _restPosition;
};

}  // namespace dollhouse
