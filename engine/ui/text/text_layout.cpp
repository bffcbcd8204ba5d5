/*
 * Breaks styled characters into lines, settles the font size and draws the glyphs. Advances and
 * line widths are in ems, so trying another size takes only a new width limit and no new
 * measuring. Set has to run first, since drawing and placing rely on lines that were broken for
 * _size. Preferred sizes and best fit are found by breaking into the same _lines, so the break
 * that counts must come last.
 */
#include "engine/ui/text/text_layout.h"

#include <limits>

#include "engine/assets/class.h"
#include "engine/ui/brush.h"
#include "engine/ui/text/font.h"

namespace dollhouse {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// In ems. Bold letters are drawn twice, this far apart.
constexpr float BoldShift = 0.045f;
/// Keeps rounding from breaking a line that was given exactly its preferred width.
constexpr float Tolerance = 0.001f;

/// Chinese and Japanese have no spaces, and break before any letter but not before their punctuation.
bool IsIdeograph(char32_t code) {
    return code >= 0x3040 && code <= 0x9FFF;
}

}  // namespace

void TextStyle::Describe(Class<TextStyle>& type) {
    type.Field("font", &TextStyle::font)
        .Field("size", &TextStyle::size)
        .Field("bestFit", &TextStyle::bestFit)
        .Field("minSize", &TextStyle::minSize)
        .Field("maxSize", &TextStyle::maxSize)
        .Field("alignment", &TextStyle::alignment)
        .Field("wrap", &TextStyle::wrap)
        .Field("richText", &TextStyle::richText)
        .Field("bold", &TextStyle::bold)
        .Field("lineSpacing", &TextStyle::lineSpacing);
}

void TextOutline::Describe(Class<TextOutline>& type) {
    type.Field("width", &TextOutline::width).Field("color", &TextOutline::color);
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    // _font is null until the first call, so even an empty text is laid out once.
    const bool sameText = _font && text == _text && style == _style;
    if (sameText && box == _box) return;
    _box = box;
    if (!sameText) {
        _text = text;
        _style = style;
        _font = style.font ? style.font : Font::Default();
        ReadMarkup(text, style.richText, _characters);
        _advances.clear();
        for (StyledCharacter& character : _characters) {
            character.bold |= style.bold;
            // Bold widens the advance by the shift of its second copy, which would otherwise crowd
            // the next letter.
            _advances.push_back(_font->Advance(character.code) + (character.bold ? BoldShift : 0));
        }
        // Without a limit only the text's own line breaks count, which gives the preferred width
        // whatever the box.
        Break(Unlimited);
        _preferred.x = Extent().x * style.size;
    }
    // The preferred height depends on the box's width, and is taken at the style's size even if
    // best fit then chooses another.
    BreakAt(style.size);
    _preferred.y = Extent().y * style.size;
    _size = style.bestFit ? BestSize() : style.size;
    // The last size that BestSize tried need not be the one it returned.
    if (style.bestFit) BreakAt(_size);
}

bool TextLayout::BreakAt(float size) {
    // The limit is in ems: a box 200 wide holds 10 at size 20.
    return Break(_style.wrap && size > 0 ? _box.x / size + Tolerance : Unlimited);
}

// Fills each line as far as it goes, then falls back to the latest gap; returns false if a word
// had to be split. With "ab cd", advances of 1 and a width of 3, the gap is noted at 'c' with the
// line still ending after 'b'. 'c' would reach 4, so "ab" is finished with width 2 and reading
// resumes at 'c'.
bool TextLayout::Break(float width) {
    _lines.clear();
    bool wholeWords = true;
    Line line;     // up to its last visible character
    Line lastGap;  // the line as it would be if broken at the latest chance
    std::size_t afterGap = 0;
    float pen = 0;
    const auto finish = [&](Line done, std::size_t next) {
        _lines.push_back(done);
        line = lastGap = {next, next, 0};
        pen = 0;
        return next;
    };

    for (std::size_t i = 0; i < _characters.size();) {
        const char32_t code = _characters[i].code;
        if (code == '\n') {
            i = finish(line, i + 1);
        } else if (code == ' ') {
            // Only the pen moves, so spaces at a line's end do not count towards its width.
            pen += _advances[i++];
        } else {
            const char32_t previous = i > line.begin ? _characters[i - 1].code : 0;
            if (previous == ' ' || previous == '-' || IsIdeograph(code)) {
                lastGap = line;
                afterGap = i;
            }
            // A line takes its first visible character even if that is too wide; otherwise the
            // loop would never get past it.
            if (pen + _advances[i] <= width || line.end == line.begin) {
                pen += _advances[i++];
                line = {line.begin, i, pen};
            } else if (lastGap.end > lastGap.begin) {
                i = finish(lastGap, afterGap);
            } else {
                wholeWords = false;
                i = finish(line, i);
            }
        }
    }
    // Added even when empty, so there is at least one line after a break, as Extent needs.
    _lines.push_back(line);
    return wholeWords;
}

Vec2 TextLayout::Extent() const {
    const float gaps = static_cast<float>(_lines.size() - 1) * _style.lineSpacing;
    return {std::ranges::max(_lines, {}, &Line::width).width, (1 + gaps) * Font::LineHeight};
}

bool TextLayout::Fits(float size) {
    // With wrapping, a size that splits a word is refused even if the pieces would fit.
    return BreakAt(size) && Extent().x <= _box.x / size + Tolerance && Extent().y <= _box.y / size + Tolerance;
}

float TextLayout::BestSize() {
    // Tried first because the halving only approaches the maximum without reaching it.
    if (Fits(_style.maxSize)) return _style.maxSize;
    float fitting = std::min(_style.minSize, _style.maxSize);
    float tooLarge = _style.maxSize;
    // Eight halvings narrow a range of 10 to 40 to about 0.12. The result is a size that fitted
    // or, if none did, the lower bound, which is not tested.
    for (int halving = 0; halving < 8; ++halving) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

// The start of a line's baseline.
Vec2 TextLayout::LineOrigin(std::size_t line) const {
    const Vec2 lean = FractionOf(_style.alignment);
    const float pitch = _style.lineSpacing * Font::LineHeight * _size;
    const float height = Font::LineHeight * _size + static_cast<float>(_lines.size() - 1) * pitch;
    // Heights count upwards from the box's low edge. Text 40 high, centred in a box of 100, has
    // its top at 60 * 0.5 + 40 = 70.
    const float top = (_box.y - height) * lean.y + height;
    return {(_box.x - _lines[line].width * _size) * lean.x,
            top - Font::Ascent * _size - static_cast<float>(line) * pitch};
}

Rect TextLayout::End() const {
    if (_lines.empty()) return {};
    const Vec2 origin = LineOrigin(_lines.size() - 1);
    float width = 0;
    // Summed afresh because the line's own width leaves out trailing spaces, and the end must move
    // on after them.
    for (std::size_t i = _lines.back().begin; i < _advances.size(); ++i) width += _advances[i];
    return {origin.x + width * _size, origin.y - 0.1f * _size, 0, _size};
}

void TextLayout::Draw(Brush& brush, Vec2 boxCorner, Color color, TextOutline outline) const {
    if (_size <= 0) return;
    // The outline is a picture of its own and goes below the letters. Its alpha is multiplied by
    // the text's, so both fade together.
    if (outline.width > 0)
        DrawGlyphs(brush, boxCorner, outline.color.WithAlpha(outline.color.a * color.a), outline.width);
    DrawGlyphs(brush, boxCorner, color, 0);
}

void TextLayout::DrawGlyphs(Brush& brush, Vec2 boxCorner, Color color, float outlineWidth) const {
    const float pixelSize = _size * brush.PixelsPerUnit();
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        const Line& line = _lines[index];
        Vec2 pen = boxCorner + LineOrigin(index);
        // The tested area reaches an em past the line on either side, an em below the baseline and
        // two above it, which leaves room for letters and outlines that overhang.
        if (!brush.Shows({pen.x - _size, pen.y - _size, (line.width + 2) * _size, 3 * _size})) continue;
        // The pen advances in the loop's own step, so a blank that is skipped still takes up its
        // width.
        for (std::size_t i = line.begin; i < line.end; pen.x += _advances[i++] * _size) {
            const StyledCharacter& character = _characters[i];
            // The reference holds only until the next GlyphOf, so it is used up within this pass.
            // The division turns the outline's width into ems; Draw has ruled out a size of 0.
            const Glyph& glyph = _font->GlyphOf(character.code, pixelSize, outlineWidth / _size);
            if (!glyph.texture) continue;
            // A colour tag changes the letters but not their outline.
            const bool tagged = character.color && outlineWidth == 0;
            const Color ink = tagged ? character.color->WithAlpha(character.color->a * color.a) : color;
            Rect area = Rect::FromMinMax(pen + glyph.area.Min() * _size, pen + glyph.area.Max() * _size);
            brush.Draw(glyph.texture, area, glyph.part, ink);
            if (!character.bold) continue;
            area.x += BoldShift * _size;
            brush.Draw(glyph.texture, area, glyph.part, ink);
        }
    }
}

}  // namespace dollhouse
