#include "render/Hidden.h"

#include "render/Conversions.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

/// Smaller covers hide little, and each one is held against everything below it.
constexpr int shareOfTheScreen = 4;

/// The whole pixels within the box. A fill is painted to the nearest pixels, but a picture that ends within a pixel
/// lets what is below show through the rest of it.
QRect inside(const QRectF& box)
{
    return {QPoint(static_cast<int>(std::ceil(box.left())), static_cast<int>(std::ceil(box.top()))),
            QPoint(static_cast<int>(std::floor(box.right())) - 1, static_cast<int>(std::floor(box.bottom())) - 1)};
}

}  // namespace

std::size_t Hidden::drop(DrawList& items, const QRect& screen)
{
    std::vector<QRect> covers;
    std::vector<bool> hidden(items.size());
    for (std::size_t index = items.size(); index-- > 0;) {
        const DrawItem& item = items[index];
        hidden[index] =
            std::any_of(covers.begin(), covers.end(), [&](const QRect& cover) { return cover.contains(item.area); });
        if (const auto cover = hidden[index] ? std::nullopt : coverOf(item, screen))
            covers.push_back(*cover);
    }
    std::size_t index = 0;
    return std::erase_if(items, [&](const DrawItem&) { return hidden[index++]; });
}

std::optional<QRect> Hidden::coverOf(const DrawItem& item, const QRect& screen)
{
    if (item.opacity < 1 || !item.mask.isEmpty() || item.matrix.b != 0 || item.matrix.c != 0)
        return {};
    const auto* fill = std::get_if<Fill>(&item.content);
    const auto* pixels = std::get_if<Pixels>(&item.content);
    if (fill && (fill->radius != 0 || qAlpha(fill->color) != 0xff))
        return {};
    if (!fill && !pixels)
        return {};
    const QRectF box =
        toQt(item.matrix).mapRect(fill ? fill->box : QRectF(0, 0, pixels->image->width, pixels->image->height));
    const QRect cover = (fill ? snapped(box) : inside(box)) & item.area & screen;
    const qint64 least = qint64{screen.width()} * screen.height() / shareOfTheScreen;
    if (qint64{cover.width()} * cover.height() < least || (pixels && !isOpaque(*pixels)))
        return {};
    return cover;
}

bool Hidden::isOpaque(const Pixels& pixels)
{
    if (picture.lock() != pixels.image || revision != pixels.revision) {
        picture = pixels.image;
        revision = pixels.revision;
        const auto& all = pixels.image->pixels;
        opaque = std::all_of(all.begin(), all.end(), [](std::uint32_t pixel) { return qAlpha(pixel) == 0xff; });
    }
    return opaque;
}

}  // namespace render
