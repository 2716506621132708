// How many pixels of a screen, which is kept up by repainting what changed from kept rasters, differ from a snapshot
// painted anew from the outlines.
#pragma once

#include "platform/Image.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace support {

/// Kept rasters are placed to within an eighth of a pixel, which changes an edge by up to an eighth of its contrast,
/// and the rest of a pixel only by rounding.
inline long staleCount(const platform::Image& shown, const platform::Image& fresh)
{
    constexpr int mostApart = 64;
    const auto apart = [](std::uint32_t one, std::uint32_t other, int shift) {
        return std::abs(static_cast<int>(one >> shift & 0xff) - static_cast<int>(other >> shift & 0xff));
    };
    return std::inner_product(
        shown.pixels.begin(), shown.pixels.end(), fresh.pixels.begin(), 0L, std::plus(),
        [&](std::uint32_t one, std::uint32_t other) {
            return std::max({apart(one, other, 0), apart(one, other, 8), apart(one, other, 16)}) > mostApart ? 1L : 0L;
        });
}

}  // namespace support
