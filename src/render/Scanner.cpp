#include "render/Scanner.h"

#include <cmath>

namespace render {

namespace {

using Coordinates = std::array<double, 4>;

constexpr double flatness = 0.2;  // pixels, between a curve and the lines that stand for it
constexpr double mostLinesInACurve = 256;
constexpr double farthestReach = 1e12;  // pixels

/// Places along a row have this many bits of fraction.
constexpr int fractionBits = 24;
constexpr std::int64_t onePixel = std::int64_t{1} << fractionBits;
/// Keeps a rounded place within the area.
constexpr double margin = 1.0 / 1024;  // pixels

double least(const Coordinates& values)
{
    return std::min(std::min(values[0], values[1]), std::min(values[2], values[3]));
}

double greatest(const Coordinates& values)
{
    return std::max(std::max(values[0], values[1]), std::max(values[2], values[3]));
}

bool isWithinReach(const Coordinates& v)
{
    return std::abs(v[0]) + std::abs(v[1]) + std::abs(v[2]) + std::abs(v[3]) < farthestReach;
}

inline Coordinates mapped(const Outline::Edge& edge, double perX, double perY, double shift)
{
    const auto map = [&](int index) { return edge.x[index] * perX + edge.y[index] * perY + shift; };
    return {map(0), map(1), map(2), map(3)};
}

double bendOf(const Coordinates& v)
{
    return std::max(std::abs(v[0] - 2 * v[1] + v[2]), std::abs(v[1] - 2 * v[2] + v[3]));
}

double along(const Coordinates& v, double t)
{
    return v[0] + t * (3 * (v[1] - v[0]) + t * (3 * (v[0] - 2 * v[1] + v[2]) + t * (v[3] - v[0] + 3 * (v[1] - v[2]))));
}

}  // namespace

void Scanner::trace(const Outline& outline, const stage::Matrix& matrix, const QRect& area)
{
    width = area.width();
    height = area.height();
    wordsInARow = (width + wordBits - 1) / wordBits;
    cells.resize(std::max(cells.size(), static_cast<std::size_t>(width) * height));
    marks.resize(std::max(marks.size(), static_cast<std::size_t>(wordsInARow) * height));

    for (const Outline::Edge& edge : outline.edges) {
        const Coordinates y = mapped(edge, matrix.b, matrix.d, matrix.ty - area.y());
        if (greatest(y) <= 0 || least(y) >= height)
            continue;
        const Coordinates x = mapped(edge, matrix.a, matrix.c, matrix.tx - area.x());
        if (least(x) >= width || !isWithinReach(x) || !isWithinReach(y))
            continue;
        // To the left of the area only the rows that an edge spans matter, not its way there.
        if (edge.straight || greatest(x) <= 0)
            addLine({x[0], y[0]}, {x[3], y[3]});
        else
            addCurve(x, y);
    }
}

void Scanner::addCurve(const Coordinates& x, const Coordinates& y)
{
    // Equal steps stray from a cubic by at most 3/4 of its bend over the square of their number.
    const double needed = std::sqrt(0.75 * (bendOf(x) + bendOf(y)) / flatness);
    const int lines = 1 + static_cast<int>(std::min(mostLinesInACurve, needed));
    // A curve lies within the hull of its points, and then none of its lines needs cutting to the area.
    if (least(x) >= margin && greatest(x) <= width - margin && least(y) >= 0 && greatest(y) <= height)
        addLines(x, y, lines, [this](stage::Point from, stage::Point to) { addLineWithin(from, to); });
    else
        addLines(x, y, lines, [this](stage::Point from, stage::Point to) { addLine(from, to); });
}

template <typename Add>
void Scanner::addLines(const Coordinates& x, const Coordinates& y, int lines, const Add& add)
{
    const double step = 1.0 / lines;
    stage::Point from{x[0], y[0]};
    for (int line = 1; line < lines; ++line) {
        const stage::Point to{along(x, line * step), along(y, line * step)};
        add(std::exchange(from, to), to);
    }
    add(from, {x[3], y[3]});
}

inline void Scanner::addLineWithin(stage::Point from, stage::Point to)
{
    if (from.y < to.y)
        addLineInside(from, to, 1);
    else
        addLineInside(to, from, -1);
}

/// Cuts the line to the area. What lies to the left of it is pressed against that side.
inline void Scanner::addLine(stage::Point from, stage::Point to)
{
    const int direction = from.y < to.y ? 1 : -1;
    if (direction < 0)
        std::swap(from, to);
    if (to.y <= 0 || from.y >= height || from.y == to.y)
        return;
    const auto atY = [from, to](double y) {
        return stage::Point{from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y)), y};
    };
    const stage::Point top = from.y < 0 ? atY(0) : from;
    const stage::Point bottom = to.y > height ? atY(height) : to;

    const double right = width - margin;
    if (std::min(top.x, bottom.x) >= margin && std::max(top.x, bottom.x) <= right) {
        addLineInside(top, bottom, direction);
        return;
    }
    const auto inside = [&](const stage::Point& end) {
        const double x = std::clamp(end.x, margin, right);
        if (x == end.x || top.x == bottom.x)
            return stage::Point{x, end.y};
        return stage::Point{x, std::lerp(top.y, bottom.y, std::clamp((x - top.x) / (bottom.x - top.x), 0.0, 1.0))};
    };
    const stage::Point entry = inside(top);
    const stage::Point exit = inside(bottom);
    if (top.x < margin)
        addLineInside({margin, top.y}, entry, direction);
    if (std::min(top.x, bottom.x) < right)
        addLineInside(entry, exit, direction);
    if (bottom.x < margin)
        addLineInside(exit, {margin, bottom.y}, direction);
}

[[gnu::always_inline]] inline void Scanner::addLineInside(stage::Point from, stage::Point to, int direction)
{
    int y = static_cast<int>(from.y * whole);
    const int bottom = static_cast<int>(to.y * whole);
    if (y >= bottom)
        return;
    auto x = static_cast<std::int64_t>(from.x * onePixel);
    const auto slope = static_cast<std::int64_t>((to.x - from.x) * onePixel / (bottom - y));
    // The rise for each pixel across, in the same units: the inverse of the slope.
    const std::int64_t steepness = (onePixel << fractionBits) / (std::abs(slope) + 1);

    const std::ptrdiff_t cellsInARow = width;
    const std::ptrdiff_t marksInARow = wordsInARow;
    Row row = rowOf(y / whole);
    const auto goDown = [&](int rise) {
        const std::int64_t next = x + slope * rise;
        if ((x ^ next) < onePixel)
            row.note(x, next, rise * direction);
        else
            row.cross(std::min(x, next), std::max(x, next), rise * direction, steepness * direction);
        x = next;
        row = {row.cells + cellsInARow, row.marks + marksInARow};
    };
    // Only the first row and the last can be crossed in part, which leaves the rows between without a bound to check.
    const int firstRise = std::min(whole - y % whole, bottom - y);
    goDown(firstRise);
    for (y += firstRise; bottom - y >= whole; y += whole)
        goDown(whole);
    if (y < bottom)
        goDown(bottom - y);
}

/// For a piece of an edge within one pixel.
inline void Scanner::Row::note(std::int64_t left, std::int64_t right, int change) const
{
    const auto middle = static_cast<std::uint64_t>(left + right) / 2;
    add(middle / onePixel, change, static_cast<int>(middle % onePixel / (onePixel / whole)));
}

/// `middle` is where the piece of the edge lies across the pixel, in parts of `whole`.
inline void Scanner::Row::add(std::uint64_t column, int change, int middle) const
{
    cells[column].change += change;
    cells[column].missed += change * middle;
    marks[column / wordBits] |= Word{1} << column % wordBits;
}

/// Shares out the change among the pixels that an edge passes in this row. `steepness` is the change for each.
inline void Scanner::Row::cross(std::int64_t left, std::int64_t right, int change, std::int64_t steepness) const
{
    const auto soFarAt = [&](std::int64_t border) {
        return static_cast<int>(((border - left) >> fractionBits / 2) * steepness >> 3 * fractionBits / 2);
    };
    std::int64_t border = (left | (onePixel - 1)) + 1;
    int given = soFarAt(border);
    note(left, border - 1, given);
    // The pixels between the first and the last are crossed whole, each in its middle.
    constexpr int middleOfAPixel = (onePixel - 1) / 2 / (onePixel / whole);
    auto column = static_cast<std::uint64_t>(border) / onePixel;
    for (border += onePixel; border <= right; border += onePixel, ++column) {
        const int soFar = soFarAt(border);
        add(column, soFar - given, middleOfAPixel);
        given = soFar;
    }
    note(border - onePixel, right, change - given);
}

}  // namespace render
