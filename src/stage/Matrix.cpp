/*
 * Composes, applies and inverts the affine maps that place objects in their parents, and builds
 * such a map from a pose. All of it rests on the point version of map, where the linear part a, b,
 * c, d acts first and tx, ty is added last.
 */
#include "stage/Matrix.h"

#include <cmath>
#include <numbers>

namespace stage {

Matrix Matrix::operator*(const Matrix& inner) const
{
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Point Matrix::map(Point point) const
{
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::map(const Rect& rect) const
{
    // The sides become two vectors, and a negative component moves the box's left or top edge. A
    // 10 by 20 rectangle at the origin, turned by 90 degrees, has across (0, 10) and down (-20,
    // 0), so its box starts at (-20, 0) and measures 20 by 10.
    const Point corner = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const
{
    const double determinant = a * d - b * c;
    // Rejects infinity, NaN and subnormal values as well as zero, so that the divisions below give
    // usable numbers.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Matrix turned{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The right factor applies first: the translation is taken off before the linear part is
    // undone.
    return turned * Matrix{.tx = -tx, .ty = -ty};
}

Matrix Pose::matrix() const
{
    if (rotation == 0)
        return {scaleX, 0, 0, scaleY, x, y};
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    const double sine = std::sin(rotation * radiansPerDegree);
    const double cosine = std::cos(rotation * radiansPerDegree);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

}  // namespace stage
