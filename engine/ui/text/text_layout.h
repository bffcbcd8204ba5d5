#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/anchor.h"
#include "engine/ui/text/markup.h"

namespace dollhouse {

class Brush;
class Font;
template <class T>
class Class;

struct TextStyle {
    static void Describe(Class<TextStyle>& type);

    /// The default font when empty.
    std::shared_ptr<Font> font;
    float size = 24;
    /// Takes the largest size between the two bounds at which the text fits its box.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    Anchor alignment = Anchor::Center;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

struct TextOutline {
    static void Describe(Class<TextOutline>& type);

    float width = 0;
    Color color = Color::Black();
};

/// A text broken into lines for a box. It needs no display, and is worked out again only when something changes.
class TextLayout {
public:
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// The size chosen by best fit, or else the style's.
    float FontSize() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// What the text needs at the style's own size: unbroken, and when broken to the box's width.
    float PreferredWidth() const { return _preferred.x; }
    float PreferredHeight() const { return _preferred.y; }
    /// The place after the last character, as high as a letter and of no width, from the box's lower left corner.
    Rect End() const;

    /// Text that does not fit runs over the box's edges.
    void Draw(Brush& brush, Vec2 boxCorner, Color color, TextOutline outline = {}) const;

private:
    /// Lengths are in ems.
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
    };

    /// Fills `_lines`; false when a word had to be split.
    bool Break(float width);
    bool BreakAt(float size);
    Vec2 Extent() const;
    bool Fits(float size);
    float BestSize();
    Vec2 LineOrigin(std::size_t line) const;
    void DrawGlyphs(Brush& brush, Vec2 boxCorner, Color color, float outlineWidth) const;

    std::string _text;
    TextStyle _style;
    Vec2 _box;
    std::shared_ptr<Font> _font;
    std::vector<StyledCharacter> _characters;
    std::vector<float> _advances;
    std::vector<Line> _lines;
    float _size = 0;
    Vec2 _preferred;
};

}  // namespace dollhouse
