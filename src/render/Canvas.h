// The pixels of a small part of the screen, and the few ways of painting on them that flat art needs.
#pragma once

#include "render/Scanner.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <memory>

class QPainter;

namespace render {

class Canvas {
public:
    /// Moves to that part of the screen. Until they are filled or copied, its pixels are whatever they were.
    void moveTo(const QRect& newArea);
    /// Moves to that part of the screen, whose pixels are those of a picture of 32 bits a pixel that shows the screen
    /// from its top left corner, until it moves again. Painting there saves copying the finished pixels in.
    void moveOnto(QImage& screen, const QRect& newArea);
    [[nodiscard]] const QRect& area() const { return place; }

    /// Makes every pixel transparent. Not for a canvas that lies on another picture.
    void clear();

    /// The same pixels, not a copy.
    [[nodiscard]] QImage view();
    /// Hands the pixels over, without copying them, as a picture of the area; the canvas then has none until it
    /// moves again. Not for a canvas that lies on another picture.
    [[nodiscard]] QImage take();

    // Places are the screen's, and every `part` must lie within the area. Colours are not premultiplied.
    void fill(const QRect& part, QRgb color, double opacity = 1);
    void fill(const QRect& part, const Outline& outline, const stage::Matrix& matrix, QRgb color, double opacity);
    /// For all that is not a flat colour.
    void paintWithQt(const QRect& part, const std::function<void(QPainter&)>& paint);

    /// Takes the pixels of another canvas over the whole of that one's area, or within `mask`, to that degree.
    void blendIn(const Canvas& layer, double opacity);
    void blendIn(const Canvas& layer, double opacity, const Outline& mask);
    /// Takes the pixels of a premultiplied picture whose top left corner lies at `corner`, within `part`, as they are.
    void copyIn(const QImage& picture, QPoint corner, const QRect& part);
    /// Moves to a part of another canvas, and copies its pixels.
    void copy(const Canvas& other, const QRect& part);

private:
    [[nodiscard]] std::ptrdiff_t indexOf(int x, int y) const
    {
        return static_cast<std::ptrdiff_t>(y - place.y()) * stride + x - place.x();
    }

    [[nodiscard]] std::size_t areaSize() const { return static_cast<std::size_t>(place.width()) * place.height(); }

    QRect place;
    // Premultiplied. Not set to anything when made, since every use fills or copies them first.
    std::unique_ptr<QRgb[]> owned;
    std::size_t capacity = 0;
    // The top left pixel of the area, in `owned` or in another picture, and the pixels from one row to the next.
    QRgb* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    Scanner scanner;
};

}  // namespace render
