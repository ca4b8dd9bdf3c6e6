#include "tables/table_sizes.h"

#include <algorithm>
#include <numeric>

#include "tables/table_model.h"

namespace {

// The largest width or height of a column, row or table (sums of a few stay within 32 bits).
constexpr int64_t kLargestSize = 1 << 24;

// Widens the sizes (`field` of entries first ... last) evenly (the first ones take what does
// not divide) so that together with the gaps between them they reach `wanted`.
template <class Entry>
void spread(std::vector<Entry>& entries, int32_t Entry::*field, int32_t first, int32_t last, int64_t gaps,
            int64_t wanted) {
    int64_t have = gaps;
    for (int32_t i = first; i <= last; ++i) have += entries[size_t(i)].*field;
    int64_t lack = wanted - have;
    if (lack <= 0) return;
    const int64_t n = last - first + 1;
    for (int32_t i = first; i <= last; ++i) {
        int64_t part = lack / n + (i - first < lack % n ? 1 : 0);
        int32_t& size = entries[size_t(i)].*field;
        size = int32_t(std::min<int64_t>(size + part, kLargestSize));
    }
}

template <class Entry>
int64_t sum(const std::vector<Entry>& entries, int32_t Entry::*field) {
    return std::accumulate(entries.begin(), entries.end(), int64_t(0),
                           [field](int64_t total, const Entry& e) { return total + e.*field; });
}

}  // namespace

int32_t gridOverhead(const LSTableGrid& g, int32_t count) {
    // Spacing before, between and after, and a border on either side (a table without border
    // keeps one pixel).
    return (count + 1) * g.spacing + std::max(1, 2 * g.border);
}

void columnBounds(LSTableGrid& g) {
    std::vector<LSGridColumn>& cols = g.columnSizes;
    cols.assign(size_t(g.columns), LSGridColumn{});
    for (int pass = 0; pass < 2; ++pass) {
        for (const LCTableCell* cell : g.cells) {
            const LSCellMeasure& m = cell->measure;
            const bool single = m.gridColumn == m.lastColumn;
            if (single != (pass == 0)) continue;
            if (single) {
                LSGridColumn& c = cols[size_t(m.gridColumn)];
                c.min = std::max(c.min, m.minWidth);
                c.max = std::max(c.max, m.maxWidth);
                if (m.fixedWidth) c.fixed = 1;
                continue;
            }
            int64_t gaps = int64_t(m.lastColumn - m.gridColumn) * g.spacing;
            spread(cols, &LSGridColumn::min, m.gridColumn, m.lastColumn, gaps, m.minWidth);
            spread(cols, &LSGridColumn::max, m.gridColumn, m.lastColumn, gaps, m.maxWidth);
        }
    }
    for (LSGridColumn& c : cols) c.max = std::max(c.max, c.min);
    const int64_t overhead = gridOverhead(g, g.columns);
    g.minWidth = int32_t(std::min<int64_t>(sum(cols, &LSGridColumn::min) + overhead, kLargestSize));
    g.naturalWidth = int32_t(std::min<int64_t>(sum(cols, &LSGridColumn::max) + overhead, kLargestSize));
}

void fitColumns(LSTableGrid& g, int64_t target, bool stretch) {
    std::vector<LSGridColumn>& cols = g.columnSizes;
    for (LSGridColumn& c : cols) c.width = c.max;
    // Sizes stay far below the 32-bit range, so every sum and product here fits 64 bits.
    target = std::clamp<int64_t>(target, 0, kLargestSize);
    const int64_t room = target - gridOverhead(g, g.columns);
    const int64_t lo = sum(cols, &LSGridColumn::min), hi = sum(cols, &LSGridColumn::max);
    if (room >= hi) {
        if (!stretch || room == hi || g.columns == 0) return;
        // Wider than natural: the columns without a WIDTH of their own grow with their natural
        // width (evenly when all are 0); when every column has one, all grow.
        std::vector<int32_t> growing;
        int64_t base = 0;
        for (int32_t i = 0; i < g.columns; ++i) {
            if (!cols[size_t(i)].fixed) growing.push_back(i);
        }
        if (growing.empty()) {
            for (int32_t i = 0; i < g.columns; ++i) growing.push_back(i);
        }
        for (int32_t i : growing) base += cols[size_t(i)].max;
        const int64_t extra = room - hi, n = int64_t(growing.size());
        int64_t given = 0;
        for (int32_t i : growing) {
            LSGridColumn& c = cols[size_t(i)];
            int64_t part = base > 0 ? extra * c.max / base : extra / n;
            c.width = int32_t(std::min<int64_t>(c.width + part, kLargestSize));
            given += part;
        }
        // What the divisions left: less than one pixel per column.
        for (size_t k = 0; given < extra && k < growing.size(); ++k, ++given) ++cols[size_t(growing[k])].width;
        return;
    }
    for (LSGridColumn& c : cols) c.width = c.min;
    if (room <= lo) return;
    // Between the minima and the maxima: each column gets its share of what is left over in
    // proportion to how much it could still take.
    const int64_t slack = hi - lo, left = room - lo;
    int64_t given = 0;
    for (LSGridColumn& c : cols) {
        int64_t wants = c.max - c.min;
        int64_t part = wants * left / slack;
        c.width += int32_t(part);
        given += part;
    }
    for (size_t i = 0; i < cols.size() && given < left; ++i) {
        if (cols[i].width < cols[i].max) {
            ++cols[i].width;
            ++given;
        }
    }
}

int32_t spannedWidth(const LSTableGrid& g, int32_t first, int32_t last) {
    int64_t w = int64_t(last - first) * g.spacing;
    for (int32_t i = first; i <= last; ++i) w += g.columnSizes[size_t(i)].width;
    return int32_t(std::min<int64_t>(w, kLargestSize));
}

LSCellBox cellBox(const LSTableGrid& g, const LSCellMeasure& m) {
    LSCellBox box;
    box.x = g.columnSizes[size_t(m.gridColumn)].x;
    box.y = g.rowSizes[size_t(m.gridRow)].y;
    box.width = spannedWidth(g, m.gridColumn, m.lastColumn);
    int64_t h = int64_t(m.lastRow - m.gridRow) * g.spacing;
    for (int32_t j = m.gridRow; j <= m.lastRow; ++j) h += g.rowSizes[size_t(j)].height;
    box.height = int32_t(std::min<int64_t>(h, kLargestSize));
    return box;
}

void placeCells(LSTableGrid& g, int32_t top) {
    const int32_t rows = g.rows;
    std::vector<LSGridRow>& rowSizes = g.rowSizes;
    rowSizes.assign(size_t(rows), LSGridRow{});
    for (int pass = 0; pass < 2; ++pass) {
        for (const LCTableCell* cell : g.cells) {
            const LSCellMeasure& m = cell->measure;
            const bool single = m.gridRow == m.lastRow;
            if (single != (pass == 0)) continue;
            if (single) {
                int32_t& height = rowSizes[size_t(m.gridRow)].height;
                height = std::max(height, m.height);
            } else {
                spread(rowSizes, &LSGridRow::height, m.gridRow, m.lastRow, int64_t(m.lastRow - m.gridRow) * g.spacing,
                       m.height);
            }
        }
    }
    const int32_t start = g.border + g.spacing;
    int64_t x = start;
    for (LSGridColumn& c : g.columnSizes) {
        c.x = int32_t(std::min<int64_t>(x, kLargestSize));
        x += c.width + g.spacing;
    }
    int64_t y = top + start;
    for (LSGridRow& r : rowSizes) {
        r.y = int32_t(std::min<int64_t>(y, kLargestSize));
        y += r.height + g.spacing;
    }
    g.width = int32_t(
        std::min<int64_t>(sum(g.columnSizes, &LSGridColumn::width) + gridOverhead(g, g.columns), kLargestSize));
    g.height = int32_t(std::min<int64_t>(sum(rowSizes, &LSGridRow::height) + gridOverhead(g, rows), kLargestSize));
}
