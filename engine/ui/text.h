#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace dollhouse {

/// UTF-8 text in a rectangle, sharp at any scale. It may hold <b> and <color=...> tags.
class Text final : public Graphic, public IPreferredSize {
public:
    static void Describe(Class<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    const std::shared_ptr<Font>& GetFont() const { return _style.font; }
    void SetFont(std::shared_ptr<Font> font) { _style.font = std::move(font); }
    float FontSize() const { return _style.size; }
    void SetFontSize(float size) { _style.size = size; }
    /// Takes the largest size within the bounds (10 to 40 unless set) at which the text fits.
    void SetBestFit(bool bestFit) { _style.bestFit = bestFit; }
    void SetMinSize(float size) { _style.minSize = size; }
    void SetMaxSize(float size) { _style.maxSize = size; }
    void SetAlignment(Anchor alignment) { _style.alignment = alignment; }
    void SetWrap(bool wrap) { _style.wrap = wrap; }
    void SetRichText(bool richText) { _style.richText = richText; }
    void SetBold(bool bold) { _style.bold = bold; }
    const TextStyle& Style() const { return _style; }
    /// A width of 0 is no outline.
    void SetOutline(float width, Color color = Color::Black()) { _outline = {width, color}; }

    /// The text as it now stands in its rectangle.
    const TextLayout& Layout() const;
    float PreferredWidth() const override { return Layout().PreferredWidth(); }
    float PreferredHeight() const override { return Layout().PreferredHeight(); }
    /// Draws a bar after the last character.
    void ShowCaret(bool shown) { _caretShown = shown; }
    void Draw(Brush& brush) const override;

private:
    std::string _text;
    TextStyle _style;
    TextOutline _outline;
    bool _caretShown = false;
    mutable TextLayout _layout;
};

}  // namespace dollhouse
