// The edges of a filled shape, in a form that is quick to walk.
#pragma once

#include <array>
#include <vector>

class QPainterPath;

namespace render {

struct Outline {
    /// A cubic curve. A straight edge has its control points at its ends.
    struct Edge {
        std::array<float, 4> x;
        std::array<float, 4> y;
        bool straight;
    };

    /// Closes what is open, as filling does.
    explicit Outline(const QPainterPath& path);

    std::vector<Edge> edges;
    bool evenOdd;
};

}  // namespace render
