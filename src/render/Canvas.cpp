#include "render/Canvas.h"

#include <QPainter>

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

/// Takes a row from the scanner, and paints it in one colour.
struct ColoredRow {
    QRgb* target;
    QRgb color;
    Weight weight;

    void pixel(int column, int coverage) const
    {
        target[column] = mixed(target[column], color, weakened(weight, coverage), evenChannels);
    }
    void run(int column, int length, int coverage) const
    {
        fillRun(target + column, length, color, weakened(weight, coverage));
    }
};

/// Takes a row from the scanner, and paints it with the pixels of a layer.
struct MaskedRow {
    QRgb* target;
    const QRgb* source;
    Weight weight;

    void pixel(int column, int coverage) const { run(column, 1, coverage); }
    void run(int column, int length, int coverage) const
    {
        mix<1>(target + column, source + column, length, weakened(weight, coverage));
    }
};

/// The pixel between two, `part` 256ths of the way to `other`.
QRgb between(QRgb one, QRgb other, unsigned part)
{
    const unsigned rest = 256 - part;
    const unsigned even = ((one & evenChannels) * rest + (other & evenChannels) * part) >> 8 & evenChannels;
    const unsigned odd = ((one >> 8 & evenChannels) * rest + (other >> 8 & evenChannels) * part) & ~evenChannels;
    return even | odd;
}

/// A premultiplied pixel laid over another, after fading it to `weight` 256ths.
QRgb over(QRgb below, QRgb above, unsigned weight)
{
    const QRgb faded = between(0, above, weight);
    const unsigned alpha = faded >> 24;
    return faded + between(0, below, 256 - alpha - (alpha >> 7));
}

/// The steps of [0, count) at which `start + step * index` lies in [low, high).
struct Span {
    int first = 0;
    int end = 0;
};

Span within(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int count)
{
    if (step < 0)  // the same steps as of the negated values, which lie in (-high, -low]
        return within(-start, -step, 1 - high, 1 - low, count);
    if (step == 0)
        return start >= low && start < high ? Span{0, count} : Span{};
    const auto firstAtLeast = [&](std::int64_t bound) {
        const std::int64_t distance = bound - start;
        const std::int64_t steps = distance >= 0 ? (distance + step - 1) / step : -(-distance / step);
        return static_cast<int>(std::clamp<std::int64_t>(steps, 0, count));
    };
    const int first = firstAtLeast(low);
    return {first, std::max(first, firstAtLeast(high))};
}

/// Places in a picture, in 65536ths of a pixel.
constexpr int fractionBits = 16;
constexpr double fractionsOfOne = 1 << fractionBits;

struct Sampled {
    const QRgb* source;
    std::ptrdiff_t stride;  // in pixels

    /// At (u, v), where each pixel's centre lies at whole numbers.
    [[nodiscard]] QRgb at(std::int32_t u, std::int32_t v) const
    {
        const QRgb* texel = source + (v >> fractionBits) * stride + (u >> fractionBits);
        // Most of a drawing's pixels lie within one colour, or outside everything.
        if (texel[0] == texel[1] && texel[0] == texel[stride] && texel[0] == texel[stride + 1])
            return texel[0];
        const unsigned across = static_cast<unsigned>(u) >> (fractionBits - 8) & 0xff;
        const unsigned down = static_cast<unsigned>(v) >> (fractionBits - 8) & 0xff;
        return between(between(texel[0], texel[1], across), between(texel[stride], texel[stride + 1], across), down);
    }
};

}  // namespace

Columns reachOf(const QImage& image)
{
    Columns rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* end = row + image.width();
        const auto* first = std::find_if(row, end, [](QRgb pixel) { return pixel != 0; });
        if (first == end)
            continue;
        const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                                       [](QRgb pixel) { return pixel != 0; });
        rows[static_cast<std::size_t>(y)] = {static_cast<int>(first - row), static_cast<int>(last.base() - row)};
    }
    return rows;
}

void Canvas::moveTo(const QRect& newArea)
{
    place = newArea;
    pixels.resize(std::max(pixels.size(), static_cast<std::size_t>(place.width()) * place.height()));
}

QImage Canvas::view()
{
    return {reinterpret_cast<uchar*>(pixels.data()), place.width(), place.height(),
            QImage::Format_ARGB32_Premultiplied};
}

void Canvas::fill(const QRect& part, QRgb color, double opacity)
{
    const Weight weight = weightOf(opacity, color);
    for (int y = part.top(); y <= part.bottom(); ++y)
        fillRun(pixels.data() + indexOf(part.x(), y), part.width(), color | opaque, weight);
}

void Canvas::fill(const QRect& part, const Outline& outline, const stage::Matrix& matrix, QRgb color, double opacity)
{
    const Weight weight = weightOf(opacity, color);
    scanner.scan(outline, matrix, part, [&](int y) {
        return ColoredRow{&pixels[indexOf(part.x(), y)], color | opaque, weight};
    });
}

void Canvas::paintWithQt(const QRect& part, const std::function<void(QPainter&)>& paint)
{
    QImage target = view();
    QPainter painter(&target);
    painter.translate(-place.topLeft());
    painter.setClipRect(part);
    paint(painter);
}

void Canvas::paintStretched(const QRect& part, const QImage& image, const Columns& rows, const QRect& tile,
                            const stage::Matrix& placing, double opacity)
{
    const auto inverse = placing.inverse();
    if (!inverse)
        return;
    // Where each pixel's centre comes from, with the tile's pixels' centres at whole numbers.
    const stage::Matrix fromScreen = stage::Matrix{.tx = -tile.x() - 0.5, .ty = -tile.y() - 0.5} * *inverse;
    const auto fixed = [](double place) { return static_cast<std::int64_t>(std::lround(place * fractionsOfOne)); };
    const std::int64_t stepU = fixed(fromScreen.a);
    const std::int64_t stepV = fixed(fromScreen.b);
    const Sampled sampled{reinterpret_cast<const QRgb*>(image.constBits()), image.bytesPerLine() / 4};
    const auto weight = static_cast<unsigned>(std::lround(256 * opacity));
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const stage::Point start = fromScreen.map(stage::Point{part.x() + 0.5, y + 0.5});
        const std::int64_t startU = fixed(start.x);
        const std::int64_t startV = fixed(start.y);
        const Span down = within(startV, stepV, 0, std::int64_t{tile.height()} << fractionBits, part.width());
        const Span across = within(startU, stepU, 0, std::int64_t{tile.width()} << fractionBits, part.width());
        const int first = std::max(across.first, down.first);
        const int end = std::min(across.end, down.end);
        if (first >= end)
            continue;
        // A pixel takes from two rows and two columns of the image, so only from within the reach of those rows.
        const auto rowOf = [&](int index) { return static_cast<int>((startV + stepV * index) >> fractionBits); };
        const int top = std::min(rowOf(first), rowOf(end - 1));
        const int bottom = std::max(rowOf(first), rowOf(end - 1)) + 1;
        Reach reach{tile.width(), 0};
        for (int row = top; row <= bottom; ++row) {
            const Reach& of = rows[static_cast<std::size_t>(row)];
            if (of.first < of.end)
                reach = {std::min(reach.first, of.first), std::max(reach.end, of.end)};
        }
        const Span reached = within(startU, stepU, std::int64_t{reach.first - 1} << fractionBits,
                                    std::int64_t{reach.end} << fractionBits, part.width());
        const int from = std::max(first, reached.first);
        const int to = std::min(end, reached.end);
        auto u = static_cast<std::int32_t>(startU + stepU * from);
        auto v = static_cast<std::int32_t>(startV + stepV * from);
        QRgb* target = &pixels[indexOf(part.x(), y)];
        for (int index = from; index < to; ++index) {
            if (const QRgb color = sampled.at(u, v); color >> 24 == 0xff && weight == 256)
                target[index] = color;
            else if (color != 0)
                target[index] = over(target[index], color, weight);
            u += static_cast<std::int32_t>(stepU);
            v += static_cast<std::int32_t>(stepV);
        }
    }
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
    scanner.scan(mask, {}, part, [&](int y) {
        return MaskedRow{&pixels[indexOf(part.x(), y)], &layer.pixels[layer.indexOf(part.x(), y)], weight};
    });
}

void Canvas::copy(const Canvas& other, const QRect& part)
{
    moveTo(part);
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::copy_n(&other.pixels[other.indexOf(part.x(), y)], part.width(), &pixels[indexOf(part.x(), y)]);
}

}  // namespace render
