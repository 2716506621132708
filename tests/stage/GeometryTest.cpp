// Bounds and the conversion of points between the spaces of nested, scaled and turned clips.
#include "support/HostTest.h"

namespace {

/// "bar" is a 40 × 10 block turned a quarter clockwise and stretched twice along its length, inside "frame", which is
/// halved and moved 100 to the right. "other" is a sibling of "frame", 300 to the right.
constexpr auto movie = R"({"format": 1, "root": "root", "symbols": {
    "block": {"type": "rect", "box": [0, 0, 40, 10]},
    "bar": {"type": "clip", "frames": 1, "layers": [[{"symbol": "block"}]]},
    "frame": {"type": "clip", "frames": 1, "layers": [[
        {"symbol": "bar", "name": "bar", "keys": [{"frame": 1, "x": 20, "y": 10, "rotation": 90, "scaleX": 2}]}]]},
    "other": {"type": "clip", "frames": 1},
    "root": {"type": "clip", "frames": 1, "layers": [[
        {"symbol": "frame", "name": "frame", "keys": [{"frame": 1, "x": 100, "scaleX": 0.5, "scaleY": 0.5}]},
        {"symbol": "other", "name": "other", "keys": [{"frame": 1, "x": 300}]}]]}}})";

using Rect = stage::Rect;

MATCHER_P(Near, wanted, "")
{
    constexpr double tolerance = 1e-9;
    const auto near = [](double one, double other) { return std::abs(one - other) < tolerance; };
    return near(arg.x, wanted.x) && near(arg.y, wanted.y) && near(arg.width, wanted.width)
           && near(arg.height, wanted.height);
}

MATCHER_P(NearPoint, wanted, "")
{
    constexpr double tolerance = 1e-9;
    return std::abs(arg.x - wanted.x) < tolerance && std::abs(arg.y - wanted.y) < tolerance;
}

class Geometry : public support::HostTest {
protected:
    stage::ClipPtr root = showMovie(movie);
    stage::ClipPtr frame = root->clip("frame");
    stage::ClipPtr bar = frame->clip("bar");
};

TEST_F(Geometry, BoundsAreTakenInAnySpace)
{
    EXPECT_THAT(bar->bounds(*bar), Near(Rect{0, 0, 40, 10}));
    EXPECT_THAT(bar->bounds(*frame), Near(Rect{10, 10, 10, 80}));
    EXPECT_THAT(bar->bounds(host().stage()), Near(Rect{105, 5, 5, 40}));
    EXPECT_THAT(bar->bounds(*root->clip("other")), Near(Rect{-195, 5, 5, 40}));
    EXPECT_DOUBLE_EQ(frame->width(), 5);
    EXPECT_DOUBLE_EQ(frame->height(), 40);

    frame->setWidth(10);
    EXPECT_NEAR(frame->scaleX(), 1, 1e-9);
    EXPECT_THAT(bar->bounds(host().stage()), Near(Rect{110, 5, 10, 40}));
}

TEST_F(Geometry, PointsGoBetweenTheStageAndAClipBothWays)
{
    EXPECT_THAT(bar->localToGlobal({40, 10}), NearPoint(stage::Point{105, 45}));
    EXPECT_THAT(bar->globalToLocal({105, 45}), NearPoint(stage::Point{40, 10}));
    EXPECT_EQ(host().stage().targetAt({107, 25}), bar);
    EXPECT_NE(host().stage().targetAt({112, 25}), bar);

    // A clip squashed flat has no inside, and nothing in it is hit.
    EXPECT_EQ(host().stage().targetAt({107, 6}), bar);
    frame->setScaleY(0);
    EXPECT_NE(host().stage().targetAt({107, 6}), bar);
}

}  // namespace
