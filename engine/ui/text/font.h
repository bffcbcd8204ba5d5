#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/typeface.h"

namespace dollhouse {

/// A character ready to be drawn. A blank has no texture.
struct Glyph {
    Texture* texture = nullptr;
    Rect part;
    /// In ems from the pen on the baseline.
    Rect area;
};

/// A typeface, backed by others for the characters it lacks. Characters are set one by one from left to right,
/// so scripts whose letters join are not shaped.
class Font {
public:
    /// In ems; the same for every font, so that a change of language does not move the lines.
    static constexpr float LineHeight = 1.2f;
    static constexpr float Ascent = 0.96f;

    /// The rounded bold face of the game's screens.
    static const std::shared_ptr<Font>& Default();
    /// assets/fonts/NAME.ttf, or one of the installed fonts that the game depends on, by file name ("NotoSans-Bold").
    static std::shared_ptr<Font> LoadAsset(const std::string& name);

    /// In ems.
    float Advance(char32_t code);
    /// For drawing at `pixelSize` pixels to the em; with an outline (in ems), the outline alone. Good until the next
    /// call.
    const Glyph& GlyphOf(char32_t code, float pixelSize, float outline);

private:
    /// Null when no font could be opened at all.
    Typeface* FaceFor(char32_t code);

    std::vector<std::unique_ptr<Typeface>> _faces;
    std::size_t _installedTried = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    GlyphAtlas _atlas;
};

}  // namespace dollhouse
