// Where a display object stands in its parent.
#pragma once

#include "platform/Geometry.h"

#include <optional>

namespace stage {

using platform::Point;
using platform::Rect;

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    bool operator==(const Matrix&) const = default;

    /// The map that applies `inner` first, and then this.
    Matrix operator*(const Matrix& inner) const;

    [[nodiscard]] Point map(Point point) const;
    /// The box around the mapped rectangle.
    [[nodiscard]] Rect map(const Rect& rect) const;
    /// Nothing for a map that flattens the plane.
    [[nodiscard]] std::optional<Matrix> inverse() const;
};

/// The properties that a keyframe sets.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;

    [[nodiscard]] Matrix matrix() const;
};

}  // namespace stage
