#include "render/Drawing.h"

#include "render/Conversions.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace render {

namespace {

QPainterPath outlineOf(const Stroke& stroke)
{
    QPen solid = stroke.pen;
    solid.setStyle(Qt::SolidLine);
    return QPainterPathStroker(solid).createStroke(stroke.path);
}

QRectF boundsOf(const Stroke& stroke)
{
    if (stroke.pen.style() == Qt::NoPen)
        return stroke.transform.map(stroke.path).boundingRect();
    if (stroke.pen.joinStyle() != Qt::RoundJoin || stroke.pen.capStyle() == Qt::SquareCap)
        return stroke.transform.map(outlineOf(stroke)).boundingRect();

    // A round pen reaches equally far everywhere, which saves working out its outline.
    const QTransform& map = stroke.transform;
    const double reachX = stroke.pen.widthF() / 2 * std::hypot(map.m11(), map.m21());
    const double reachY = stroke.pen.widthF() / 2 * std::hypot(map.m12(), map.m22());
    return map.map(stroke.path).boundingRect().adjusted(-reachX, -reachY, reachX, reachY);
}

}  // namespace

Drawing::Drawing(std::size_t key, std::vector<Stroke> strokes)
    : key(key)
    , strokes(std::move(strokes))
{
    for (const auto& stroke : this->strokes)
        extent |= strokeBounds.emplace_back(boundsOf(stroke));
}

Drawing::Drawing(std::size_t key, QImage pixels)
    : key(key)
    , pixels(std::move(pixels))
    , extent(this->pixels.rect())
{
}

stage::Rect Drawing::bounds() const
{
    return fromQt(extent);
}

bool Drawing::covers(stage::Point point) const
{
    const QPointF at(point.x, point.y);
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        const Stroke& stroke = strokes[index];
        if (!strokeBounds[index].contains(at))
            continue;
        const QPointF inside = stroke.transform.inverted().map(at);
        if ((stroke.fill.style() != Qt::NoBrush && stroke.path.contains(inside))
            || (stroke.pen.style() != Qt::NoPen && outlineOf(stroke).contains(inside)))
            return true;
    }
    return !pixels.isNull() && extent.contains(at);
}

QPainterPath Drawing::shape() const
{
    QPainterPath all;
    if (!pixels.isNull())
        all.addRect(extent);
    for (const auto& stroke : strokes) {
        if (stroke.fill.style() != Qt::NoBrush)
            all |= stroke.transform.map(stroke.path);
    }
    return all;
}

void Drawing::paint(QPainter& painter, const QRectF& area) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!pixels.isNull())
        painter.drawImage(extent, pixels);
    const QTransform outer = painter.transform();
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        const Stroke& stroke = strokes[index];
        if (!strokeBounds[index].intersects(area))
            continue;
        painter.setTransform(stroke.transform * outer);
        painter.setOpacity(stroke.opacity);
        painter.setBrush(stroke.fill);
        painter.setPen(stroke.pen);
        painter.drawPath(stroke.path);
    }
}

}  // namespace render
