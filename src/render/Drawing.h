// Art or text in the one form that the painter knows: a list of filled and stroked paths, or a picture of pixels.
#pragma once

#include "render/Outline.h"
#include "stage/Graphics.h"
#include "stage/Matrix.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <vector>

namespace render {

class Canvas;

struct Stroke {
    QPainterPath path;
    QBrush fill;
    QPen pen;
    QTransform transform;
    double opacity = 1;
};

class Drawing final : public stage::Picture {
public:
    explicit Drawing(std::vector<Stroke> strokes);
    explicit Drawing(QImage pixels);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    [[nodiscard]] stage::Rect bounds() const override;
    [[nodiscard]] bool covers(stage::Point point) const override;

    /// Its filled shape, for use as a mask.
    [[nodiscard]] QPainterPath shape() const;

    [[nodiscard]] bool hasSeveralParts() const { return figures.size() > 1; }

    /// Paints its paths on that part of the canvas. `opacity` applies to each by itself.
    void paint(Canvas& canvas, const stage::Matrix& matrix, const QRect& part, double opacity) const;

    const QImage pixels;  // null unless it is a picture of pixels

private:
    /// The inside of a stroke's path or the line of its pen, as a shape to fill.
    struct Figure {
        Outline outline;
        stage::Rect bounds;
        QRgb color;
        const Stroke* stroke;
        bool isShaded;  // with a gradient, in which case the figure stands for the whole stroke
    };

    void addFigures(const Stroke& stroke);

    std::vector<Stroke> strokes;
    std::vector<QRectF> strokeBounds;
    std::vector<Figure> figures;
    std::size_t edgeCount = 0;
    QRectF extent;
};

}  // namespace render
