// How many pixels of a screen, which is kept up by repainting what changed from kept rasters, differ from a snapshot
// painted anew from the outlines.
#pragma once

#include "platform/Image.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace support {

/// Kept rasters are placed to whole pixels, so a pixel need only lie within the colours of the snapshot's pixels
/// around it, give or take what a shift of less than a pixel makes of a feature thinner than one.
inline long staleCount(const platform::Image& shown, const platform::Image& fresh)
{
    constexpr int rounding = 24;
    const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xff); };
    const auto isNear = [&](int value, int x, int y, int shift) {
        int least = 255;
        int most = 0;
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, fresh.height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, fresh.width - 1); ++column) {
                least = std::min(least, channel(fresh.pixels[row * fresh.width + column], shift));
                most = std::max(most, channel(fresh.pixels[row * fresh.width + column], shift));
            }
        }
        return value >= least - rounding && value <= most + rounding;
    };
    long count = 0;
    for (int y = 0; y < fresh.height; ++y) {
        for (int x = 0; x < fresh.width; ++x) {
            const std::uint32_t pixel = shown.pixels[y * fresh.width + x];
            if (pixel == fresh.pixels[y * fresh.width + x])
                continue;
            const bool stale = std::ranges::any_of(
                std::array{0, 8, 16}, [&](int shift) { return !isNear(channel(pixel, shift), x, y, shift); });
            count += stale ? 1 : 0;
        }
    }
    return count;
}

}  // namespace support
