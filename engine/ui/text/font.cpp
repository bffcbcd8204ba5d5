/*
 * Finds a face for each character and keeps its advance and its rendered pictures. Further faces
 * are opened one at a time, and only when those already open lack a character. Advances are stored
 * in ems and serve every size, while pictures are stored per stepped size and outline, with their
 * areas in ems so that they can be drawn at the exact size.
 */
#include "engine/ui/text/font.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace dollhouse {
namespace {

/// In the order in which they are asked for a character.
constexpr const char* Installed[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf",
};

constexpr int MostPages = 6;
constexpr float LargestRaster = 512;

constinit RunLocal<std::shared_ptr<Font>> defaultFont;

/// Sizes climb in steps of a ninth or so, so that text that is being scaled does not fill the atlas.
int RasterSize(float pixelSize) {
    constexpr float StepsPerDoubling = 6;
    // Rounds up to the next sixth of a doubling: 30 pixels give 32, and 33 give 36. Above 512 the
    // picture is stretched when drawn.
    const float step = std::ceil(std::log2(std::clamp(pixelSize, 6.0f, LargestRaster)) * StepsPerDoubling);
    return static_cast<int>(std::lround(std::exp2(step / StepsPerDoubling)));
}

}  // namespace

const std::shared_ptr<Font>& Font::Default() {
    if (!*defaultFont) *defaultFont = std::make_shared<Font>();
    return *defaultFont;
}

std::shared_ptr<Font> Font::LoadAsset(const std::string& name) {
    std::optional<std::string> path = Resources::FindFile("fonts/" + name + ".ttf");
    for (const char* installed : Installed) {
        // A file among the resources wins over an installed font of the same name.
        if (!path && std::filesystem::path(installed).stem() == name) path = installed;
    }
    auto face = path ? Typeface::Open(*path) : nullptr;
    if (!face) return nullptr;
    auto font = std::make_shared<Font>();
    font->_faces.push_back(std::move(face));
    return font;
}

Typeface* Font::FaceFor(char32_t code) {
    for (const auto& face : _faces) {
        if (face->Has(code)) return face.get();
    }
    while (_installedTried < std::size(Installed)) {
        // The index moves on before the file is opened, so a font that fails is tried and logged
        // once per Font.
        const std::string path = Installed[_installedTried++];
        if (auto face = Typeface::Open(path)) {
            if (_faces.emplace_back(std::move(face))->Has(code)) return _faces.back().get();
        } else {
            Log::Warning("cannot open the font " + path);
        }
    }
    // A character that no face has goes to the first face.
    return _faces.empty() ? nullptr : _faces.front().get();
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code, 0.0f);
    // Characters below the space keep an advance of 0, and so does everything when there is no
    // face.
    if (Typeface* face = isNew && code >= ' ' ? FaceFor(code) : nullptr) entry->second = face->Advance(code);
    return entry->second;
}

const Glyph& Font::GlyphOf(char32_t code, float pixelSize, float outline) {
    const int size = RasterSize(pixelSize);
    const float em = static_cast<float>(size);
    const int stroke = outline > 0 ? std::clamp(static_cast<int>(std::lround(outline * em)), 1, size / 2) : 0;
    // The character fills the upper 32 bits, the size the next 16 and the stroke the lowest 16.
    // The size is at most 512 and the stroke at most half of it, so they cannot overlap.
    const std::uint64_t key = std::uint64_t{code} << 32 | static_cast<std::uint64_t>(size << 16 | stroke);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

    // Glyphs point into the atlas's textures, so both are emptied together. This must come before
    // the new entry is made, or it would be wiped as well.
    if (_atlas.PageCount() > MostPages) {
        _glyphs.clear();
        _atlas = {};
    }
    // The entry is made before drawing, so a blank is remembered without a texture and not
    // rendered again.
    Glyph& glyph = _glyphs[key];
    Typeface* face = code > ' ' ? FaceFor(code) : nullptr;
    const Typeface::Picture picture = face ? face->Draw(code, size, stroke) : Typeface::Picture();
    if (picture.bitmap.pixels.empty()) return glyph;
    const GlyphAtlas::Slot slot = _atlas.Add(picture.bitmap);
    const Vec2 farCorner = picture.corner + Vec2(picture.bitmap.width, picture.bitmap.height);
    glyph = {slot.texture, slot.part, Rect::FromMinMax(picture.corner / em, farCorner / em)};
    return glyph;
}

}  // namespace dollhouse
