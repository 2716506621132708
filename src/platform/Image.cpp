#include "platform/Image.h"

#include <algorithm>

namespace platform {

namespace {

std::uint32_t over(std::uint32_t top, std::uint32_t bottom)
{
    constexpr std::uint32_t full = 0xff;
    const std::uint32_t showing = full - (top >> 24U);
    if (showing == 0)
        return top;
    for (const unsigned shift : {0U, 8U, 16U, 24U})
        top += ((bottom >> shift & full) * showing / full) << shift;
    return top;
}

}  // namespace

Image::Image(int width, int height, std::uint32_t fill)
    : width(std::max(width, 0))
    , height(std::max(height, 0))
{
    // Row by row, because a copy is quick in every build, and a loop over each pixel is not under the sanitizers.
    const std::vector row(static_cast<std::size_t>(this->width), fill);
    pixels.reserve(row.size() * this->height);
    for (int count = 0; count < this->height; ++count)
        pixels.insert(pixels.end(), row.begin(), row.end());
}

void Image::draw(const Image& picture, int x, int y)
{
    for (int row = std::max(y, 0); row < std::min(y + picture.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + picture.width, width); ++column) {
            auto& pixel = pixels[static_cast<std::size_t>(row) * width + column];
            pixel = over(picture.pixels[static_cast<std::size_t>(row - y) * picture.width + column - x], pixel);
        }
    }
    ++revision;
}

}  // namespace platform
