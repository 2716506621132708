// Art or text in the one form that the painter knows: a list of filled and stroked paths, or a picture of pixels.
#pragma once

#include "stage/Graphics.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <vector>

class QPainter;

namespace render {

struct Stroke {
    QPainterPath path;
    QBrush fill;
    QPen pen;
    QTransform transform;
    double opacity = 1;
};

class Drawing final : public stage::Picture {
public:
    /// Drawings with the same `key` look the same, and share their rasters.
    Drawing(std::size_t key, std::vector<Stroke> strokes);
    Drawing(std::size_t key, QImage pixels);

    [[nodiscard]] stage::Rect bounds() const override;
    [[nodiscard]] bool covers(stage::Point point) const override;

    /// Its filled shape, for use as a mask.
    [[nodiscard]] QPainterPath shape() const;

    /// Paints through the painter's transform, skipping what lies outside `area` of its own coordinates.
    void paint(QPainter& painter, const QRectF& area) const;

    const std::size_t key;

private:
    std::vector<Stroke> strokes;
    std::vector<QRectF> strokeBounds;
    QImage pixels;
    QRectF extent;
};

}  // namespace render
