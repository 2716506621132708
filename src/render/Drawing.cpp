#include "render/Drawing.h"

#include "render/Canvas.h"
#include "render/Conversions.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace render {

namespace {

constexpr std::size_t mostEdges = 500'000;  // what lies beyond is not painted
constexpr double curveTolerance = 0.02;     // of a pen's width

/// With its dashes, if it has any.
QPainterPath lineOf(const Stroke& stroke)
{
    QPainterPathStroker stroker(stroke.pen);
    stroker.setCurveThreshold(curveTolerance);
    return stroker.createStroke(stroke.path);
}

void paintShaded(QPainter& painter, const Stroke& stroke, const stage::Matrix& matrix, double opacity)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(stroke.transform * toQt(matrix), true);
    painter.setOpacity(stroke.opacity * opacity);
    painter.setBrush(stroke.fill);
    painter.setPen(stroke.pen);
    painter.drawPath(stroke.path);
}

/// The whole pixels of `part` that the box touches.
QRect touched(const stage::Rect& box, const QRect& part)
{
    const double left = std::max<double>(box.x, part.x());
    const double top = std::max<double>(box.y, part.y());
    const double right = std::min<double>(box.x + box.width, part.x() + part.width());
    const double bottom = std::min<double>(box.y + box.height, part.y() + part.height());
    return left < right && top < bottom ? QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect() & part
                                        : QRect();
}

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

Drawing::Drawing(std::vector<Stroke> strokes)
    : strokes(std::move(strokes))
{
    for (const auto& stroke : this->strokes) {
        extent |= strokeBounds.emplace_back(boundsOf(stroke));
        if (edgeCount < mostEdges)
            addFigures(stroke);
    }
}

Drawing::Drawing(QImage pixels)
    : pixels(std::move(pixels))
    , extent(this->pixels.rect())
{
}

void Drawing::addFigures(const Stroke& stroke)
{
    const bool hasPen = stroke.pen.style() != Qt::NoPen;
    if (stroke.fill.gradient() || (hasPen && stroke.pen.brush().gradient())) {
        figures.push_back({Outline({}), fromQt(boundsOf(stroke)), 0, &stroke, true});
        return;
    }
    const auto add = [&](const QPainterPath& path, const QColor& color) {
        if (color.alpha() == 0 || stroke.opacity == 0)
            return;
        const QPainterPath placed = stroke.transform.map(path);
        figures.push_back({Outline(placed), fromQt(placed.boundingRect()), color.rgba(), &stroke, false});
        edgeCount += figures.back().outline.edges.size();
    };
    if (stroke.fill.style() != Qt::NoBrush)
        add(stroke.path, stroke.fill.color());
    if (hasPen)
        add(lineOf(stroke), stroke.pen.color());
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

void Drawing::paint(Canvas& canvas, const stage::Matrix& matrix, const QRect& part, double opacity) const
{
    for (const Figure& figure : figures) {
        const QRect area = touched(matrix.map(figure.bounds), part);
        if (area.isEmpty())
            continue;
        if (figure.isShaded)
            canvas.paintWithQt(area, [&](QPainter& painter) { paintShaded(painter, *figure.stroke, matrix, opacity); });
        else
            canvas.fill(area, figure.outline, matrix, figure.color, figure.stroke->opacity * opacity);
    }
}

}  // namespace render
