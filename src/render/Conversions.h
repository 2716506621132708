// Between the stage's plain types and Qt's.
#pragma once

#include "platform/Image.h"
#include "stage/Matrix.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

namespace render {

inline QRectF toQt(const stage::Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const stage::Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

inline stage::Rect fromQt(const QRectF& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// Each edge goes to its nearest pixel, so that rectangles which meet in the design meet on the screen.
inline QRect snapped(const QRectF& box)
{
    return {box.topLeft().toPoint(), box.bottomRight().toPoint() - QPoint(1, 1)};
}

/// The same pixels, not a copy.
inline QImage viewOf(platform::Image& image)
{
    return {reinterpret_cast<uchar*>(image.pixels.data()), image.width, image.height,
            QImage::Format_ARGB32_Premultiplied};
}

}  // namespace render
