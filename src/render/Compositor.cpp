#include "render/Compositor.h"

#include "render/Conversions.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace render {

namespace {

constexpr int bandSize = 128 * 1024;  // pixels

void paintFill(Canvas& canvas, const Fill& fill, const stage::Matrix& matrix, const QRect& part, double opacity)
{
    if (fill.radius == 0 && matrix.b == 0 && matrix.c == 0) {
        canvas.fill(snapped(toQt(matrix).mapRect(fill.box)) & part, fill.color, opacity);
        return;
    }
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(fill.box, fill.radius, fill.radius);
    canvas.fill(part, Outline(shape), matrix, fill.color, opacity);
}

const std::shared_ptr<const Drawing>* drawingOf(const DrawItem& item)
{
    return std::get_if<std::shared_ptr<const Drawing>>(&item.content);
}

/// Whether its parts would show through each other if each were faded by itself.
bool fadesInParts(const DrawItem& item)
{
    const auto* drawing = drawingOf(item);
    return item.opacity < 1 && drawing && (*drawing)->hasSeveralParts();
}

void paintRasters(Canvas& canvas, const std::vector<Raster>& pieces, const QRect& part, double opacity)
{
    // Pieces do not overlap, and an opaque one shown as it is hides what lies below it, so it is copied: most of the
    // pixels of a backdrop's tiles cost a blend otherwise.
    std::vector<const Raster*> blended;
    for (const Raster& piece : pieces) {
        if (piece.isOpaque && opacity >= 1)
            canvas.copyIn(piece.image, piece.corner, part);
        else
            blended.push_back(&piece);
    }
    if (blended.empty())
        return;
    canvas.paintWithQt(part, [&](QPainter& painter) {
        painter.setOpacity(opacity);
        for (const Raster* piece : blended)
            painter.drawImage(piece->corner, piece->image);
    });
}

/// Whether it gives every pixel of `part` a colour of its own, so that nothing below it shows there. Scenes lie on a
/// plain background, and what it hides need not be painted, nor the white below everything.
bool hides(const DrawItem& item, const QRect& part)
{
    if (!isUprightRectangle(item))
        return false;
    const Fill& fill = std::get<Fill>(item.content);
    return qAlpha(fill.color) == 0xff && item.opacity >= 1 && item.mask.isEmpty() && item.area.contains(part)
           && snapped(toQt(item.matrix).mapRect(fill.box)).contains(part);
}

/// The picture that the painter paints on, where its pixels are the screen's and the bands can be painted in it as
/// they are: a band copied in costs as much again as painting most bands does.
QImage* screenOf(QPainter& painter, const QRect& area)
{
    QPaintDevice* const device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || !painter.deviceTransform().isIdentity())
        return nullptr;
    auto* const screen = static_cast<QImage*>(device);
    const bool takesBands =
        screen->format() == QImage::Format_RGB32 || screen->format() == QImage::Format_ARGB32_Premultiplied;
    // A band steps from row to row by whole pixels.
    const bool wholePixelRows = screen->bytesPerLine() % static_cast<qsizetype>(sizeof(QRgb)) == 0;
    return takesBands && wholePixelRows && screen->rect().contains(area) ? screen : nullptr;
}

}  // namespace

void Compositor::paint(QPainter& painter, const DrawList& items, const QRect& area, RasterCache* cache)
{
    rasters = cache;
    painter.setClipRect(area);  // within a clip of one rectangle Qt copies at once, and does not wake its threads
    QImage* const screen = screenOf(painter, area);
    const int rows = std::max(1, bandSize / area.width());
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect slice = QRect(area.x(), top, area.width(), rows) & area;
        screen ? band.moveOnto(*screen, slice) : band.moveTo(slice);
        const auto hider =
            std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& item) { return hides(item, band.area()); });
        if (hider == items.rend())
            band.fill(band.area(), platform::Image::white);
        for (auto item = hider == items.rend() ? items.begin() : std::prev(hider.base()); item != items.end(); ++item) {
            if (const QRect part = item->area & band.area(); !part.isEmpty())
                paint(*item, part);
        }
        if (screen)
            continue;
        QImage finished = band.view();
        finished.reinterpretAsFormat(QImage::Format_RGB32);  // copied instead of blended
        painter.drawImage(band.area().topLeft(), finished);
    }
    if (screen)
        band.moveTo({});  // the screen is the painter's, and may go once it ends
}

void Compositor::paint(const DrawItem& item, const QRect& part)
{
    const auto* drawing = drawingOf(item);
    std::vector<Raster> pieces;
    if (rasters && drawing && (*drawing)->pixels.isNull())
        pieces = rasters->find(item, *drawing, part);
    // A raster is one picture, which fades as a whole.
    if (item.mask.isEmpty() && (!pieces.empty() || !fadesInParts(item))) {
        paintContent(band, item, pieces, part, item.opacity);
        return;
    }
    layer.copy(band, part);
    paintContent(layer, item, pieces, part, 1);
    if (item.mask.isEmpty())
        band.blendIn(layer, item.opacity);
    else
        band.blendIn(layer, item.opacity, Outline(item.mask));
}

void Compositor::paintContent(Canvas& canvas, const DrawItem& item, const std::vector<Raster>& pieces,
                              const QRect& part, double opacity) const
{
    const auto paintPicture = [&](const QImage& picture) {
        canvas.paintWithQt(part, [&](QPainter& painter) {
            // A smoothed picture turned by a small angle gets a hard edge whose pixels Qt decides anew within each
            // clip, so a part of the screen painted again could differ from its neighbours there. A soft edge comes
            // out the same in whichever part it is painted. One that is only moved or scaled keeps its own edge,
            // which is the same in every clip and costs less.
            const bool turned = item.matrix.b != 0 || item.matrix.c != 0;
            painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothPictures);
            painter.setRenderHint(QPainter::Antialiasing, smoothPictures && turned);
            painter.setTransform(toQt(item.matrix), true);
            painter.setOpacity(opacity);
            painter.drawImage(QPoint(), picture);
        });
    };
    if (!pieces.empty())
        paintRasters(canvas, pieces, part, opacity);
    else if (const auto* fill = std::get_if<Fill>(&item.content))
        paintFill(canvas, *fill, item.matrix, part, opacity);
    else if (const auto* pixels = std::get_if<Pixels>(&item.content))
        paintPicture(viewOf(*pixels->image));
    else if (const Drawing& drawing = *std::get<0>(item.content); !drawing.pixels.isNull())
        paintPicture(drawing.pixels);
    else
        drawing.paint(canvas, item.matrix, part, opacity);
}

}  // namespace render
