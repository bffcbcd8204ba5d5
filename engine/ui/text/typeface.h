#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace dollhouse {

/// One font file.
class Typeface {
public:
    /// A character in white, with a clear pixel all round; empty for a blank.
    struct Picture {
        Bitmap bitmap;
        /// Its lower left corner, in pixels from the pen on the baseline.
        Vec2 corner;
    };

    /// Null when the file is missing or not a font.
    static std::unique_ptr<Typeface> Open(const std::string& path);
    ~Typeface();

    bool Has(char32_t code) const;
    /// In ems.
    float Advance(char32_t code);
    /// With an outline, the picture is a stroke along the character's edge that reaches that far to either side.
    Picture Draw(char32_t code, int pixelSize, int outline);

private:
    struct Native;

    Typeface();
    void Use(int pixelSize, int outline);

    std::unique_ptr<Native> _native;
};

}  // namespace dollhouse
