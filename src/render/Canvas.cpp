#include "render/Canvas.h"

#include <QPainter>

#include <cassert>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace render {

namespace {

/// How much of a new pixel takes the place of an old one.
using Weight = std::uint16_t;
constexpr Weight whole = Scanner::whole;
constexpr QRgb opaque = 0xff000000;
constexpr QRgb evenChannels = 0x00ff00ff;

Weight weightOf(double opacity, QRgb color = opaque)
{
    return static_cast<Weight>(std::lround(whole * opacity * qAlpha(color) / qAlpha(opaque)));
}

Weight weakened(Weight weight, int coverage)
{
    return static_cast<Weight>(static_cast<unsigned>(weight * coverage) / whole);
}

/// Works on every other channel at a time, which leaves each product its 16 bits.
template <typename Pixels, typename Lane>
Pixels mixed(Pixels below, Pixels above, Weight weight, Lane evenBytes)
{
    const Weight rest = whole - weight;
    const Pixels even = (below & evenBytes) * rest + (above & evenBytes) * weight;
    const Pixels odd = (below >> 8 & evenBytes) * rest + (above >> 8 & evenBytes) * weight;
    return (even >> 8 & evenBytes) | (odd & static_cast<Lane>(~evenBytes));
}

/// Mixes in the pixels of `source`: a row of them when `step` is 1, or the same four over and over when it is 0.
template <int step>
void mix(QRgb* target, const QRgb* source, int count, Weight weight)
{
    using Four = std::uint16_t __attribute__((vector_size(4 * sizeof(QRgb))));
    std::ptrdiff_t index = 0;
    for (; index + 4 <= count; index += 4) {
        Four below;
        Four above;
        std::memcpy(&below, target + index, sizeof below);
        std::memcpy(&above, source + index * step, sizeof above);
        below = mixed(below, above, weight, std::uint16_t{0x00ff});
        std::memcpy(target + index, &below, sizeof below);
    }
    for (; index < count; ++index)
        target[index] = mixed(target[index], source[index * step], weight, evenChannels);
}

void fillRun(QRgb* target, int count, QRgb color, Weight weight)
{
    if (weight == whole) {
        // The C library's fill uses the widest stores that the processor has.
        static_assert(sizeof(wchar_t) == sizeof(QRgb));
        std::wmemset(reinterpret_cast<wchar_t*>(target), static_cast<wchar_t>(color), count);
    } else if (weight > 0) {
        const std::array four{color, color, color, color};
        mix<0>(target, four.data(), count, weight);
    }
}

/// A pixel's four channels, each in 16 bits of its own, so that one product weighs them all.
constexpr std::uint64_t spreadChannels = 0x00ff00ff00ff00ff;

std::uint64_t spread(QRgb pixel)
{
    return (pixel | std::uint64_t{pixel} << 24) & spreadChannels;
}

/// `below` mixed with a spread colour. Every channel of the result fits its 16 bits, so the products of the
/// difference, which may borrow across channels, still add up to it exactly.
QRgb mixedWithSpread(QRgb below, std::uint64_t above, Weight weight)
{
    const std::uint64_t under = spread(below);
    const std::uint64_t channels = ((above - under) * weight + (under << 8)) >> 8 & spreadChannels;
    return static_cast<QRgb>(channels | channels >> 24);
}

/// Takes a row from the scanner, and paints it in one colour. Most colours are opaque and not faded, and then the
/// coverage alone is the weight.
template <bool isWhole>
struct ColoredRow {
    QRgb* target;
    std::ptrdiff_t stride;
    QRgb color;
    std::uint64_t spreadColor;
    Weight weight;

    void goDown() { target += stride; }

    [[nodiscard]] Weight weightAt(int coverage) const
    {
        return isWhole ? static_cast<Weight>(coverage) : weakened(weight, coverage);
    }
    void pixel(int column, int coverage) const
    {
        target[column] = mixedWithSpread(target[column], spreadColor, weightAt(coverage));
    }
    void run(int column, int length, int coverage) const
    {
        fillRun(target + column, length, color, weightAt(coverage));
    }
};

/// Takes a row from the scanner, and paints it with the pixels of a layer.
struct MaskedRow {
    QRgb* target;
    const QRgb* source;
    std::ptrdiff_t targetStride;
    std::ptrdiff_t sourceStride;
    Weight weight;

    void goDown()
    {
        target += targetStride;
        source += sourceStride;
    }

    void pixel(int column, int coverage) const { run(column, 1, coverage); }
    void run(int column, int length, int coverage) const
    {
        mix<1>(target + column, source + column, length, weakened(weight, coverage));
    }
};

}  // namespace

void Canvas::moveTo(const QRect& newArea)
{
    place = newArea;
    if (areaSize() > capacity) {
        capacity = areaSize();
        owned = std::make_unique_for_overwrite<QRgb[]>(capacity);
    }
    pixels = owned.get();
    stride = place.width();
}

void Canvas::moveOnto(QImage& screen, const QRect& newArea)
{
    assert(screen.depth() == 32 && screen.rect().contains(newArea));
    place = newArea;
    pixels = reinterpret_cast<QRgb*>(screen.scanLine(place.y())) + place.x();
    stride = screen.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

void Canvas::clear()
{
    assert(pixels == owned.get() && stride == place.width());
    std::memset(pixels, 0, areaSize() * sizeof(QRgb));
}

QImage Canvas::view()
{
    return {reinterpret_cast<uchar*>(pixels), place.width(), place.height(),
            static_cast<qsizetype>(stride * sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied};
}

QImage Canvas::take()
{
    assert(pixels == owned.get() && stride == place.width());
    capacity = 0;
    pixels = nullptr;
    QRgb* const taken = owned.release();
    const auto release = [](void* data) { std::default_delete<QRgb[]>()(static_cast<QRgb*>(data)); };
    return {reinterpret_cast<uchar*>(taken),     place.width(), place.height(),
            QImage::Format_ARGB32_Premultiplied, release,       taken};
}

void Canvas::fill(const QRect& part, QRgb color, double opacity)
{
    const Weight weight = weightOf(opacity, color);
    for (int y = part.top(); y <= part.bottom(); ++y)
        fillRun(&pixels[indexOf(part.x(), y)], part.width(), color | opaque, weight);
}

void Canvas::fill(const QRect& part, const Outline& outline, const stage::Matrix& matrix, QRgb color, double opacity)
{
    const Weight weight = weightOf(opacity, color);
    const auto scan = [&]<bool isWhole>() {
        scanner.scan(outline, matrix, part,
                     ColoredRow<isWhole>{&pixels[indexOf(part.x(), part.y())], stride, color | opaque,
                                         spread(color | opaque), weight});
    };
    if (weight == whole)
        scan.template operator()<true>();
    else
        scan.template operator()<false>();
}

void Canvas::paintWithQt(const QRect& part, const std::function<void(QPainter&)>& paint)
{
    QImage target = view();
    QPainter painter(&target);
    painter.translate(-place.topLeft());
    painter.setClipRect(part);
    paint(painter);
}

void Canvas::blendIn(const Canvas& layer, double opacity)
{
    const QRect& part = layer.place;
    const Weight weight = weightOf(opacity);
    for (int y = part.top(); y <= part.bottom(); ++y)
        mix<1>(&pixels[indexOf(part.x(), y)], &layer.pixels[layer.indexOf(part.x(), y)], part.width(), weight);
}

void Canvas::blendIn(const Canvas& layer, double opacity, const Outline& mask)
{
    const QRect& part = layer.place;
    const Weight weight = weightOf(opacity);
    scanner.scan(mask, {}, part,
                 MaskedRow{&pixels[indexOf(part.x(), part.y())], &layer.pixels[layer.indexOf(part.x(), part.y())],
                           stride, layer.stride, weight});
}

void Canvas::copyIn(const QImage& picture, QPoint corner, const QRect& part)
{
    const QRect shared = QRect(corner, picture.size()) & part;
    for (int y = shared.top(); y <= shared.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y - corner.y()));
        std::copy_n(row + shared.x() - corner.x(), shared.width(), &pixels[indexOf(shared.x(), y)]);
    }
}

void Canvas::copy(const Canvas& other, const QRect& part)
{
    moveTo(part);
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::copy_n(&other.pixels[other.indexOf(part.x(), y)], part.width(), &pixels[indexOf(part.x(), y)]);
}

}  // namespace render
