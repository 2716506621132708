#include "render/RasterCache.h"

#include "render/Conversions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace render {

namespace {

constexpr qsizetype capacity = qsizetype{20} << 20;  // bytes
constexpr qsizetype costOfAnEntry = 256;             // bytes
constexpr int tileSide = 192;                        // pixels
constexpr double largestSprite = 1'200'000;          // pixels
constexpr double scaleStepsPerDoubling = 2;
constexpr double toleratedStretch = 1.1;

/// With a clear pixel all round, into which smoothed edges can spread.
QRect pixelsOf(const Drawing& drawing, const QTransform& shape)
{
    return shape.mapRect(toQt(drawing.bounds())).toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace

RasterCache::RasterCache()
    : rasters(capacity)
{
}

void RasterCache::paintSteady(QPainter& painter, const Drawing& drawing, const QTransform& transform, const QRect& area)
{
    const QTransform shape(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    const QPoint shift = QPointF(transform.dx(), transform.dy()).toPoint();
    const QRect whole = pixelsOf(drawing, shape);
    const QRect wanted = area.translated(-shift) & whole;
    if (wanted.isEmpty())
        return;

    const QPoint offset = wanted.topLeft() - whole.topLeft();
    for (int y = wanted.top() - offset.y() % tileSide; y <= wanted.bottom(); y += tileSide) {
        for (int x = wanted.left() - offset.x() % tileSide; x <= wanted.right(); x += tileSide) {
            const QRect tile = QRect(x, y, tileSide, tileSide) & whole;
            const Raster raster = rasterOf(drawing, shape, tile);
            if (!raster.pixels.isNull())
                painter.drawImage(tile.topLeft() + shift, raster.pixels);
            else if (raster.color.alpha() > 0)
                painter.fillRect(tile.translated(shift), raster.color);
        }
    }
}

void RasterCache::paintChanging(QPainter& painter, const Drawing& drawing, const QTransform& transform,
                                const QRect& area)
{
    const double needed =
        std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
    const double steps = std::ceil(std::log2(needed / toleratedStretch) * scaleStepsPerDoubling);
    const double scale = std::exp2(steps / scaleStepsPerDoubling);
    const stage::Rect bounds = drawing.bounds();
    if ((bounds.width * scale + 2) * (bounds.height * scale + 2) > largestSprite) {
        paintSteady(painter, drawing, transform, area);
        return;
    }

    const auto shape = QTransform::fromScale(scale, scale);
    const QRect whole = pixelsOf(drawing, shape);
    painter.setTransform(shape.inverted() * transform);
    painter.drawImage(whole.topLeft(), rasterOf(drawing, shape, whole).pixels);
    painter.resetTransform();
}

RasterCache::Raster RasterCache::rasterOf(const Drawing& drawing, const QTransform& shape, const QRect& part)
{
    const Key key{drawing.key, shape, part};
    if (const Raster* known = rasters[key])
        return *known;

    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setTransform(shape * QTransform::fromTranslate(-part.x(), -part.y()));
        drawing.paint(painter, shape.inverted().mapRect(QRectF(part).adjusted(-1, -1, 1, 1)));
    }

    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    QRgb inAll = ~QRgb{0};
    QRgb inAny = 0;
    for (const QRgb pixel : pixels) {
        inAll &= pixel;
        inAny |= pixel;
    }
    if (qAlpha(inAll) == qAlpha(~QRgb{0}))
        image.reinterpretAsFormat(QImage::Format_RGB32);  // copied instead of blended

    Raster raster = inAll == inAny ? Raster{{}, QColor::fromRgba(qUnpremultiply(inAll))} : Raster{std::move(image), {}};
    rasters.insert(key, new Raster(raster), raster.pixels.sizeInBytes() + costOfAnEntry);
    return raster;
}

}  // namespace render
