#include "platform/Image.h"

#include <algorithm>
#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif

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

/// Getting fresh memory a small page at a time takes many times as long as painting a snapshot into it.
void preferLargePages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes)
{
#ifdef __linux__
    constexpr std::size_t largePage = std::size_t{2} << 20U;  // bytes
    if (std::align(largePage, largePage, memory, bytes))
        ::madvise(memory, bytes - bytes % largePage, MADV_HUGEPAGE);
#endif
}

}  // namespace

Image::Image(int width, int height, std::uint32_t fill)
    : width(std::max(width, 0))
    , height(std::max(height, 0))
{
    // Row by row, because a copy is quick in every build, and a loop over each pixel is not under the sanitizers.
    const std::vector row(static_cast<std::size_t>(this->width), fill);
    pixels.reserve(row.size() * this->height);
    preferLargePages(pixels.data(), pixels.capacity() * sizeof fill);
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
