// Pixels in memory: a snapshot of the display or of a web view.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Rows from the top, each pixel premultiplied 0xAARRGGBB.
struct Image {
    static constexpr std::uint32_t white = 0xffffffff;

    Image(int width, int height, std::uint32_t fill = white);

    /// Lays another image over this one, with its corner at (x, y).
    void draw(const Image& picture, int x, int y);

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    unsigned revision = 0;  // raised by whoever changes the pixels, so that the screen follows
};

}  // namespace platform
