#include "tables/table_sizes.h"

#include <algorithm>
#include <numeric>

#include "tables/table_model.h"

namespace {

// The largest width or height of a column, row or table (sums of a few stay within 32 bits).
constexpr int64_t kLargestSize = 1 << 24;

// Widens sizes[first ... last] evenly (the first ones take what does not divide) so that
// together with the gaps between them they reach `wanted`.
void spread(std::vector<int32_t>& sizes, int32_t first, int32_t last, int64_t gaps, int64_t wanted) {
    int64_t have = gaps;
    for (int32_t i = first; i <= last; ++i) have += sizes[size_t(i)];
    int64_t lack = wanted - have;
    if (lack <= 0) return;
    const int64_t n = last - first + 1;
    for (int32_t i = first; i <= last; ++i) {
        int64_t part = lack / n + (i - first < lack % n ? 1 : 0);
        sizes[size_t(i)] = int32_t(std::min<int64_t>(sizes[size_t(i)] + part, kLargestSize));
    }
}

int64_t sum(const std::vector<int32_t>& v) { return std::accumulate(v.begin(), v.end(), int64_t(0)); }

}  // namespace

int32_t gridOverhead(const LSTableGrid& g, int32_t count) {
    // Spacing before, between and after, and a border on either side (a table without border
    // keeps one pixel).
    return (count + 1) * g.spacing + std::max(1, 2 * g.border);
}

void columnBounds(LSTableGrid& g) {
    g.colMin.assign(size_t(g.columns), 0);
    g.colMax.assign(size_t(g.columns), 0);
    g.colFixed.assign(size_t(g.columns), 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (const LCTableCell* cell : g.cells) {
            const LSCellMeasure& m = cell->measure;
            const bool single = m.gridColumn == m.lastColumn;
            if (single != (pass == 0)) continue;
            if (single) {
                int32_t& lo = g.colMin[size_t(m.gridColumn)];
                int32_t& hi = g.colMax[size_t(m.gridColumn)];
                lo = std::max(lo, m.minWidth);
                hi = std::max(hi, m.maxWidth);
                if (m.fixedWidth) g.colFixed[size_t(m.gridColumn)] = 1;
                continue;
            }
            int64_t gaps = int64_t(m.lastColumn - m.gridColumn) * g.spacing;
            spread(g.colMin, m.gridColumn, m.lastColumn, gaps, m.minWidth);
            spread(g.colMax, m.gridColumn, m.lastColumn, gaps, m.maxWidth);
        }
    }
    for (int32_t i = 0; i < g.columns; ++i) g.colMax[size_t(i)] = std::max(g.colMax[size_t(i)], g.colMin[size_t(i)]);
    const int64_t overhead = gridOverhead(g, g.columns);
    g.minWidth = int32_t(std::min<int64_t>(sum(g.colMin) + overhead, kLargestSize));
    g.naturalWidth = int32_t(std::min<int64_t>(sum(g.colMax) + overhead, kLargestSize));
}

void fitColumns(LSTableGrid& g, int64_t target, bool stretch) {
    g.colWidth = g.colMax;
    // Sizes stay far below the 32-bit range, so every sum and product here fits 64 bits.
    target = std::clamp<int64_t>(target, 0, kLargestSize);
    const int64_t room = target - gridOverhead(g, g.columns);
    const int64_t lo = sum(g.colMin), hi = sum(g.colMax);
    if (room >= hi) {
        if (!stretch || room == hi || g.columns == 0) return;
        // Wider than natural: the columns without a WIDTH of their own grow with their natural
        // width (evenly when all are 0); when every column has one, all grow.
        std::vector<int32_t> growing;
        int64_t base = 0;
        for (int32_t i = 0; i < g.columns; ++i) {
            if (!g.colFixed[size_t(i)]) growing.push_back(i);
        }
        if (growing.empty()) {
            for (int32_t i = 0; i < g.columns; ++i) growing.push_back(i);
        }
        for (int32_t i : growing) base += g.colMax[size_t(i)];
        const int64_t extra = room - hi, n = int64_t(growing.size());
        int64_t given = 0;
        for (int32_t i : growing) {
            int64_t part = base > 0 ? extra * g.colMax[size_t(i)] / base : extra / n;
            g.colWidth[size_t(i)] = int32_t(std::min<int64_t>(g.colWidth[size_t(i)] + part, kLargestSize));
            given += part;
        }
        // What the divisions left: less than one pixel per column.
        for (size_t k = 0; given < extra && k < growing.size(); ++k, ++given) ++g.colWidth[size_t(growing[k])];
        return;
    }
    g.colWidth = g.colMin;
    if (room <= lo) return;
    // Between the minima and the maxima: each column gets its share of what is left over in
    // proportion to how much it could still take.
    const int64_t slack = hi - lo, left = room - lo;
    int64_t given = 0;
    for (int32_t i = 0; i < g.columns; ++i) {
        int64_t wants = g.colMax[size_t(i)] - g.colMin[size_t(i)];
        int64_t part = wants * left / slack;
        g.colWidth[size_t(i)] += int32_t(part);
        given += part;
    }
    for (int32_t i = 0; i < g.columns && given < left; ++i) {
        if (g.colWidth[size_t(i)] < g.colMax[size_t(i)]) {
            ++g.colWidth[size_t(i)];
            ++given;
        }
    }
}

int32_t spannedWidth(const LSTableGrid& g, int32_t first, int32_t last) {
    int64_t w = int64_t(last - first) * g.spacing;
    for (int32_t i = first; i <= last; ++i) w += g.colWidth[size_t(i)];
    return int32_t(std::min<int64_t>(w, kLargestSize));
}

void placeCells(LSTableGrid& g, int32_t top) {
    const int32_t rows = g.rows;
    g.rowHeight.assign(size_t(rows), 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (const LCTableCell* cell : g.cells) {
            const LSCellMeasure& m = cell->measure;
            const bool single = m.gridRow == m.lastRow;
            if (single != (pass == 0)) continue;
            if (single) {
                g.rowHeight[size_t(m.gridRow)] = std::max(g.rowHeight[size_t(m.gridRow)], m.height);
            } else {
                spread(g.rowHeight, m.gridRow, m.lastRow, int64_t(m.lastRow - m.gridRow) * g.spacing, m.height);
            }
        }
    }
    const int32_t start = g.border + g.spacing;
    g.colX.assign(size_t(g.columns), 0);
    int64_t x = start;
    for (int32_t i = 0; i < g.columns; ++i) {
        g.colX[size_t(i)] = int32_t(std::min<int64_t>(x, kLargestSize));
        x += g.colWidth[size_t(i)] + g.spacing;
    }
    g.rowY.assign(size_t(rows), 0);
    int64_t y = top + start;
    for (int32_t j = 0; j < rows; ++j) {
        g.rowY[size_t(j)] = int32_t(std::min<int64_t>(y, kLargestSize));
        y += g.rowHeight[size_t(j)] + g.spacing;
    }
    for (LCTableCell* cell : g.cells) {
        LSCellMeasure& m = cell->measure;
        m.x = g.colX[size_t(m.gridColumn)];
        m.y = g.rowY[size_t(m.gridRow)];
        m.width = spannedWidth(g, m.gridColumn, m.lastColumn);
        int64_t h = int64_t(m.lastRow - m.gridRow) * g.spacing;
        for (int32_t j = m.gridRow; j <= m.lastRow; ++j) h += g.rowHeight[size_t(j)];
        m.finalHeight = int32_t(std::min<int64_t>(h, kLargestSize));
    }
    g.width = int32_t(std::min<int64_t>(sum(g.colWidth) + gridOverhead(g, g.columns), kLargestSize));
    g.height = int32_t(std::min<int64_t>(sum(g.rowHeight) + gridOverhead(g, rows), kLargestSize));
}
