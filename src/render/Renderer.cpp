#include "render/Renderer.h"

#include "render/Conversions.h"
#include "render/Decoder.h"
#include "render/DrawList.h"
#include "render/RasterCache.h"
#include "render/Typesetter.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <QPainter>

namespace render {

namespace {

/// Each edge goes to its nearest pixel, so that rectangles which meet in the design meet on the screen.
QRect snapped(const QRectF& box)
{
    return {box.topLeft().toPoint(), box.bottomRight().toPoint() - QPoint(1, 1)};
}

void paintFill(QPainter& painter, const Fill& fill, const QTransform& transform)
{
    const QColor color = QColor::fromRgba(fill.color);
    if (fill.radius == 0 && transform.type() <= QTransform::TxScale) {
        painter.fillRect(snapped(transform.mapRect(fill.box)), color);
        return;
    }
    QPainterPath shape;
    shape.addRoundedRect(fill.box, fill.radius, fill.radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(transform.map(shape), color);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void paintPixels(QPainter& painter, const Pixels& pixels, const QTransform& transform)
{
    painter.setTransform(transform);
    painter.drawImage(QPoint(), viewOf(*pixels.image));
    painter.resetTransform();
}

}  // namespace

struct Renderer::Parts {
    Decoder decoder;
    Typesetter typesetter;
    RasterCache rasters;
    DrawList shown;
    QRect screen;
    stage::Quality quality = stage::Quality::high;

    void paint(QPainter& painter, const DrawList& items, const QRect& area)
    {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, quality == stage::Quality::high);
        for (const auto& item : items) {
            if (const QRect part = item.area & area; !part.isEmpty())
                paint(painter, item, part);
        }
        painter.setClipping(false);
        painter.setOpacity(1);
    }

    void paint(QPainter& painter, const DrawItem& item, const QRect& part)
    {
        painter.setClipRect(part);
        if (!item.mask.isEmpty())
            painter.setClipPath(item.mask, Qt::IntersectClip);
        painter.setOpacity(item.opacity);

        if (const auto* fill = std::get_if<Fill>(&item.content))
            paintFill(painter, *fill, item.transform);
        else if (const auto* pixels = std::get_if<Pixels>(&item.content))
            paintPixels(painter, *pixels, item.transform);
        else if (const Drawing& drawing = *std::get<0>(item.content); item.steady)
            rasters.paintSteady(painter, drawing, item.transform, part);
        else
            rasters.paintChanging(painter, drawing, item.transform, part);
    }
};

Renderer::Renderer()
    : parts(std::make_unique<Parts>())
{
}

Renderer::~Renderer() = default;

platform::Result<std::shared_ptr<const stage::Picture>> Renderer::decodePicture(const std::string& bytes)
{
    return parts->decoder.decode(bytes);
}

stage::Rect Renderer::measure(const stage::TextBlock& text)
{
    return fromQt(parts->typesetter.set(text).extent);
}

std::optional<std::string> Renderer::linkAt(const stage::TextBlock& text, stage::Point point)
{
    return Typesetter::linkAt(text, point);
}

std::string Renderer::plainText(const std::string& html)
{
    return Typesetter::plainText(html);
}

void Renderer::draw(const stage::DisplayObject& object, platform::Image& image)
{
    if (image.pixels.empty())
        return;
    QImage target = viewOf(image);
    QPainter painter(&target);
    parts->paint(painter, flatten(object, {}, target.rect(), parts->typesetter), target.rect());
    ++image.revision;
}

QRegion Renderer::update(const stage::Stage& stage, const stage::Matrix& view)
{
    const QRect screen = snapped(toQt(view).mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())));
    DrawList next = flatten(stage, view, screen, parts->typesetter, stage.editedField().get());
    const QRegion changed = compare(parts->shown, next);
    parts->shown = std::move(next);
    parts->quality = stage.quality;
    return std::exchange(parts->screen, screen) == screen ? changed : screen;
}

void Renderer::paint(QPainter& painter, const QRegion& region)
{
    painter.save();
    for (const QRect& area : region & parts->screen) {
        painter.fillRect(area, Qt::white);
        parts->paint(painter, parts->shown, area);
    }
    painter.restore();
}

}  // namespace render
