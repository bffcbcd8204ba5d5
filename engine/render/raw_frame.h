#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dollhouse {

/// An opaque picture as the graphics device keeps it, which is three times as fast to read back as a Bitmap.
struct RawFrame {
    /// Video converters may read a little past the last row.
    static constexpr int Padding = 64;

    RawFrame(int width, int height, std::uint32_t color = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height + Padding, color) {}

    int width;
    int height;
    /// 0xRRGGBB in the low three bytes, top row first.
    std::vector<std::uint32_t> pixels;
};

}  // namespace dollhouse
