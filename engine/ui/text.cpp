/*
 * Draws a string in its rectangle, with an optional outline and caret, through a layout that is
 * brought up to date when it is asked for. The setters therefore only store their values.
 */
#include "engine/ui/text.h"

#include "engine/assets/class.h"
#include "engine/ui/brush.h"
#include "engine/ui/text/font.h"

namespace dollhouse {
namespace {

constexpr float CaretWidth = 0.07f;

}  // namespace

void Text::Describe(Class<Text>& type) {
    type.Field("text", &Text::_text)
        .Field("style", &Text::_style)
        .Field("outline", &Text::_outline)
        .Shorthand("font", [](Text& self, const DataNode& data) { ReadValue(data, self._style.font); })
        .Shorthand("fontSize", [](Text& self, const DataNode& data) { ReadValue(data, self._style.size); })
        .Shorthand("alignment", [](Text& self, const DataNode& data) { ReadValue(data, self._style.alignment); })
        .Shorthand("bestFit",
                   [](Text& self, const DataNode& data) {
                       // A boolean just switches best fit on or off. Any other value switches it
                       // on and is read as a pair, the smallest and the largest size.
                       self._style.bestFit = !data.IsBool() || data.AsBool();
                       if (data.IsBool()) return;
                       self._style.minSize = data.AsVec2().x;
                       self._style.maxSize = data.AsVec2().y;
                   })
        .Operation("SetText", &Text::SetText);
}

const TextLayout& Text::Layout() const {
    // Called for every measurement and drawing; Set returns at once if text, style and size are
    // unchanged.
    _layout.Set(_text, _style, GetRect()->Size());
    return _layout;
}

void Text::Draw(Brush& brush) const {
    const Vec2 corner = GetRect()->LocalRect().Min();
    Layout().Draw(brush, corner, ShownColor(), _outline);
    if (!_caretShown) return;
    // Layout() above has already refreshed _layout, so it can be read directly here.
    const Rect end = _layout.End();
    brush.Fill({corner.x + end.x, corner.y + end.y, end.height * CaretWidth, end.height}, ShownColor());
}

}  // namespace dollhouse
