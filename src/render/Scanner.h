// Turns an outline into runs of pixels with smoothed edges. The work goes by the length of the edges, not by the area.
//
// Each edge notes, in the pixels that it crosses, by how much the coverage changes there. Summing a row from the left
// then gives the coverage of every pixel, which stays the same from one noted pixel to the next.
#pragma once

#include "render/Outline.h"
#include "stage/Matrix.h"

#include <QRect>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace render {

class Scanner {
public:
    /// Coverage counts up to this. Heights, too, count in this many parts of a pixel.
    static constexpr int whole = 256;
    static_assert(whole == 1 << 8);

    /// Goes through `area`, which must not be empty, a row at a time from its top. `rows` takes the area's top row with
    /// `pixel(column, coverage)` and `run(column, length, coverage)`, columns counted from the area's left, and moves
    /// to the next row with `goDown()`.
    template <typename Rows>
    void scan(const Outline& outline, const stage::Matrix& matrix, const QRect& area, Rows rows)
    {
        trace(outline, matrix, area);
        if (outline.evenOdd)
            sweepAll<true>(rows);
        else
            sweepAll<false>(rows);
    }

private:
    using Word = std::uint64_t;
    static constexpr int wordBits = 64;

    /// What the edges that cross a pixel do to the coverage.
    struct Cell {
        int change = 0;  // for all that lies to its right
        int missed = 0;  // the part of that which the pixel itself does not get, times `whole`
    };

    /// One row's cells, and a bit for each that is in use.
    struct Row {
        Cell* cells;
        Word* marks;

        void note(std::int64_t left, std::int64_t right, int change) const;
        void add(std::uint64_t column, int change, int middle) const;
        void cross(std::int64_t left, std::int64_t right, int change, std::int64_t steepness) const;
    };

    template <bool evenOdd>
    static int coverageOf(int winding)
    {
        const int amount = std::abs(winding);
        return evenOdd ? whole - std::abs(amount % (2 * whole) - whole) : std::min(amount, whole);
    }

    template <bool evenOdd, typename Rows>
    void sweepAll(Rows& rows)
    {
        for (Row row = rowOf(0), end = rowOf(height); row.cells != end.cells;
             row = {row.cells + width, row.marks + wordsInARow}) {
            sweep<evenOdd>(row, rows);
            rows.goDown();
        }
    }

    template <bool evenOdd, typename Taker>
    void sweep(const Row row, const Taker& taker)
    {
        int winding = 0;
        int next = 0;
        for (int word = 0, words = wordsInARow; word < words; ++word) {
            if (row.marks[word] == 0)
                continue;
            Cell* const cells = row.cells + word * wordBits;
            for (Word bits = std::exchange(row.marks[word], 0); bits != 0; bits &= bits - 1) {
                const int bit = std::countr_zero(bits);
                const int column = word * wordBits + bit;
                if (column > next && winding != 0)
                    taker.run(next, column - next, coverageOf<evenOdd>(winding));
                Cell& cell = cells[bit];
                winding += cell.change;
                // Rounding down rather than towards zero moves a pixel by at most a step of coverage.
                taker.pixel(column, coverageOf<evenOdd>(winding - (cell.missed >> 8)));
                cell = {};
                next = column + 1;
            }
        }
        if (winding != 0)
            taker.run(next, width - next, coverageOf<evenOdd>(winding));
    }

    Row rowOf(std::ptrdiff_t index) { return {cells.data() + index * width, marks.data() + index * wordsInARow}; }

    void trace(const Outline& outline, const stage::Matrix& matrix, const QRect& area);
    void addCurve(const std::array<double, 4>& x, const std::array<double, 4>& y);
    template <typename Add>
    void addLines(const std::array<double, 4>& x, const std::array<double, 4>& y, int lines, const Add& add);
    void addLine(stage::Point from, stage::Point to);
    void addLineWithin(stage::Point from, stage::Point to);
    void addLineInside(stage::Point from, stage::Point to, int direction);

    int width = 0;
    int height = 0;
    int wordsInARow = 0;
    // Both are all zero between scans.
    std::vector<Cell> cells;
    std::vector<Word> marks;
};

}  // namespace render
