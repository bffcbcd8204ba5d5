/*
 * Turns UTF-8 text into a flat list of characters that each carry their own boldness and colour.
 * At a '<', ReadMarkup offers what stands before the next '>' to OpenTags; if that refuses it, or
 * there is no '>', the '<' is read as an ordinary character and the scan goes on behind it.
 */
#include "engine/ui/text/markup.h"

#include <bit>

namespace dollhouse {
namespace {

constexpr char32_t Replacement = 0xFFFD;

std::optional<Color> ReadColor(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"black", "#000000"},  {"blue", "#0000ff"},   {"cyan", "#00ffff"}, {"gray", "#808080"},
        {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00ff00"}, {"magenta", "#ff00ff"},
        {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},  {"white", "#ffffff"},
        {"yellow", "#ffff00"}};
    if (name.size() > 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    for (const auto& [known, code] : Names) {
        if (name == known) return Color::Parse(code);
    }
    return Color::Parse(name);
}

// Bold is counted and colours are stacked, so nested tags close one at a time and the enclosing
// colour returns. A closing tag with nothing open is refused and thus shows as text.
struct OpenTags {
    int bold = 0;
    std::vector<Color> colors;

    /// False for what is not a tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            --bold;
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(ColorTag) ? ReadColor(tag.substr(ColorTag.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes. 0xC3 has two, so 0x1F masks it to 3; the next
    // byte, 0xA9, adds 0x29, which makes 3 * 64 + 41 = U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= 0x10FFFF ? code : Replacement;
}

void ReadMarkup(std::string_view text, bool tags, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags open;
    while (!text.empty()) {
        const std::size_t end = tags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (end != std::string_view::npos && open.Apply(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
            continue;
        }
        const char32_t code = TakeCharacter(text);
        // Dropping this makes "\r\n" a single line break.
        if (code == '\r') continue;
        characters.push_back({code == '\t' ? U' ' : code, open.bold > 0,
                              open.colors.empty() ? std::nullopt : std::optional(open.colors.back())});
    }
}

}  // namespace dollhouse
