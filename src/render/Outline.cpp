#include "render/Outline.h"

#include <QPainterPath>

namespace render {

namespace {

Outline::Edge edgeThrough(const std::array<QPointF, 4>& points, bool straight)
{
    Outline::Edge edge{.straight = straight};
    for (std::size_t index = 0; index < points.size(); ++index) {
        edge.x[index] = static_cast<float>(points[index].x());
        edge.y[index] = static_cast<float>(points[index].y());
    }
    return edge;
}

}  // namespace

Outline::Outline(const QPainterPath& path)
    : evenOdd(path.fillRule() == Qt::OddEvenFill)
{
    QPointF start;
    QPointF at;
    const auto lineTo = [&](QPointF to) {
        if (to.x() != at.x() || to.y() != at.y())
            edges.push_back(edgeThrough({at, at, to, to}, true));
        at = to;
    };
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo()) {
            lineTo(start);
            start = at = element;
        } else if (element.isLineTo()) {
            lineTo(element);
        } else if (element.isCurveTo()) {
            edges.push_back(edgeThrough({at, element, path.elementAt(index + 1), path.elementAt(index + 2)}, false));
            at = path.elementAt(index + 2);
        }
    }
    lineTo(start);
    edges.shrink_to_fit();
}

}  // namespace render
